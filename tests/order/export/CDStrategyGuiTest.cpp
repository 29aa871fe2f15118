#include "order/export/CDStrategy.h"

#include "OrderFiles.h"

#include "support/BurnDrives.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SparseFiles.h"
#include "support/WebServer.h"
#include "support/Xorriso.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>

#include <set>

namespace {
// A blank disc in the drive: the image file of a pseudo-drive, in a folder
// of its own.
struct BlankDisc
{
    TempDir folder;
    wxString image = folder.Path("disc.iso");
    ScopedEnvironmentVariable drive{kBurnDriveVariable, StdioDrive(image)};
};

const wxString kInsertBlankDisc = "Bitte legen Sie eine leere CD/DVD in das Laufwerk ein.";

// The files of the order as they arrive on the disc.
void ExpectOnDisc(const wxString& image, const OrderFiles& files)
{
    const std::string path = image.utf8_string();
    EXPECT_EQ(XorrisoVolumeId(path), "LORVANTA20");
    std::set<std::string> names;
    for (const OrderFile& file : files.Files())
        names.insert(file.target.utf8_string());
    EXPECT_EQ(XorrisoRootNames(path, "norock"), names);
    TempDir out;
    RunXorriso(path, "norock", {"-osirrox", "on", "-extract", "/", out.Path("disc").utf8_string()});
    for (const OrderFile& file : files.Files())
        EXPECT_TRUE(ReadWholeFile(out.Path("disc/" + file.target)) == file.content) << file.target;
}
}

// All files of the order go onto one volume "LORVANTA20" in one step,
// under their full names and byte for byte.
TEST(CDStrategyGuiTest, BurnsTheWholeFileSetInOneStep)
{
    const OrderFiles files(2);
    BlankDisc disc;
    TransferRecorder recorder;
    {
        CDStrategy strategy;
        files.AddTo(strategy);
        EXPECT_EQ(strategy.GetStepCount(), 1u);
        ASSERT_EQ(TransferStep(strategy, 0, recorder), TransferStrategy::kReady);
        EXPECT_EQ(strategy.GetStatusText(), "Brenne Daten auf CD...");
        ASSERT_TRUE(recorder.WaitForFinishes(1, 60000));
        EXPECT_EQ(recorder.events, std::vector<Received>{Finish(1)});
        EXPECT_FALSE(strategy.GetErrors().HasErrors());
        EXPECT_EQ(strategy.Start(1), TransferStrategy::kFailed);
        EXPECT_EQ(strategy.GetErrors().GetText(), "Interner Fehler: 1/1\n");
    }
    ExpectOnDisc(disc.image, files);
}

// A disc that is not blank is ejected and the customer asked for a blank
// one; with that in the drive the same step runs again, the files still
// added.
TEST(CDStrategyGuiTest, DiscNotBlankAsksForABlankOneThenBurnsOnIt)
{
    const OrderFiles files;
    TempDir disc;
    const wxString image = disc.Path("disc.iso");
    std::ofstream(image.fn_str(), std::ios::binary) << "alte Daten";
    const OpenFile appendable(image, O_WRONLY);
    ScopedEnvironmentVariable drive(kBurnDriveVariable, appendable.Address());
    TransferRecorder recorder;
    CDStrategy strategy;
    files.AddTo(strategy);
    EXPECT_EQ(strategy.Start(0), TransferStrategy::kRetry);
    EXPECT_EQ(strategy.GetErrors().GetText(), kInsertBlankDisc + "\n");
    EXPECT_EQ(ReadWholeFile(image), "alte Daten");

    // The customer puts in a blank disc and answers OK.
    strategy.GetErrors().Clear();
    ASSERT_TRUE(wxFile(image, wxFile::write).IsOpened());
    ASSERT_EQ(TransferStep(strategy, 0, recorder), TransferStrategy::kReady);
    ASSERT_TRUE(recorder.WaitForFinishes(1, 60000));
    EXPECT_EQ(recorder.events, std::vector<Received>{Finish(1)});
    ExpectOnDisc(image, files);
}

TEST(CDStrategyGuiTest, WithoutBurnerOrWithAClosedDiscThePrepareFails)
{
    TempDir disc;
    std::ofstream(disc.Path("voll.iso").fn_str(), std::ios::binary) << std::string(4096, 'x');
    const OpenFile closed(disc.Path("voll.iso"), O_RDONLY);
    struct Case
    {
        std::string address;
        int result;
        wxString message;
    };
    const Case cases[] = {
        {"/dev/lorvanta-kein-brenner", TransferStrategy::kFailed, "Kein CD-Brenner gefunden."},
        {closed.Address(), TransferStrategy::kRetry, kInsertBlankDisc},
        {"stdio:", TransferStrategy::kRetry, kInsertBlankDisc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ScopedEnvironmentVariable drive(kBurnDriveVariable, c.address);
        CDStrategy strategy;
        EXPECT_EQ(strategy.Start(0), c.result);
        EXPECT_EQ(strategy.GetErrors().GetText(), c.message + "\n");
    }
}

// Files too large for the disc's free room are found out before the burn
// starts: the disc stays blank, and the customer may try another one.
TEST(CDStrategyGuiTest, FilesBeyondTheFreeRoomAskForAnotherDiscBeforeBurning)
{
    BlankDisc disc;
    const wxArrayString large = MakeFilesBeyondFreeRoom(disc.folder.GetPath());
    ASSERT_FALSE(large.empty());
    CDStrategy strategy;
    for (const wxString& file : large)
        strategy.AddFile(file, wxFileName(file).GetFullName());
    TransferRecorder recorder;
    EXPECT_EQ(TransferStep(strategy, 0, recorder), TransferStrategy::kRetry);
    EXPECT_EQ(strategy.GetErrors().GetText(),
              wxString::FromUTF8("Auf der CD/DVD ist nicht genug Platz für die Lorvanta-Daten. "
                                 "Bitte verwenden Sie eine andere CD/DVD.\n"));
    EXPECT_FALSE(wxFileExists(disc.image));
    EXPECT_FALSE(recorder.WaitForFinishes(1, 300));
}

// A file that cannot be added leaves the disc blank instead of burning an
// incomplete order; a file gone by the time of the burn fails the burn.
TEST(CDStrategyGuiTest, AMissingFileNeverEndsAsACompleteDisc)
{
    const OrderFiles files;
    BlankDisc disc;
    TransferRecorder recorder;
    {
        CDStrategy strategy;
        files.AddTo(strategy);
        strategy.AddFile(disc.folder.Path("fehlt.dat"), "lv-20261213194500-4711-2.dat");
        EXPECT_EQ(TransferStep(strategy, 0, recorder), TransferStrategy::kFailed);
        EXPECT_EQ(strategy.GetErrors().GetText(), "CD/DVD konnte nicht geschrieben werden.\n");
        EXPECT_FALSE(wxFileExists(disc.image));
    }
    OrderFiles gone;
    CDStrategy strategy;
    gone.AddTo(strategy);
    ASSERT_TRUE(wxRemoveFile(gone[1].source));
    ASSERT_EQ(TransferStep(strategy, 0, recorder), TransferStrategy::kReady);
    ASSERT_TRUE(recorder.WaitForFinishes(1, 60000));
    EXPECT_EQ(recorder.events, std::vector<Received>{Finish(0)});
    EXPECT_EQ(strategy.GetErrors().GetText(), "Der Brennvorgang war nicht erfolgreich.\n");
}
