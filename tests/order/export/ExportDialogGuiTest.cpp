// The export page: the ways it offers, the order's file set as it arrives
// on a disc (read back with xorriso, the order file deciphered and read
// with xmllint, the packages with unzip -t) and in a folder on a volume,
// the retry question, a cancel and a close while the pictures are packed, a
// temporary folder that fills up, the estimate of the remaining time, and
// the telephone numbers the customer-data page took as they reach the order
// file. After every outcome the private temporary folder is empty (the fixture
// checks it).
#include "ExportPageFixture.h"

#include "catalogue/Country.h"
#include "catalogue/UserPrefs.h"
#include "controls/InfoPanel.h"
#include "foundation/FileUtils.h"
#include "order/CustomerDataDialog.h"

#include "support/ActWhen.h"
#include "support/BurnDrives.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/Xorriso.h"

#include <wx/filename.h>
#include <wx/radiobut.h>

#include <fcntl.h>
#include <sys/mount.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {
const char kNoWay[] = "Bitte wählen Sie einen Übertragungsweg aus.";
const char kNoTarget[] = "Bitte wählen Sie ein Ziel aus.";
const char kCancelled[] = "Abgebrochen.";
const char kInsertBlankDisc[] = "Bitte legen Sie eine leere CD/DVD in das Laufwerk ein.";

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

wxString InfoText(wxWindow& page, int id)
{
    return dynamic_cast<InfoPanel*>(page.FindWindow(id))->GetTextBlock().GetText();
}

wxRadioButton* Way(wxWindow& page, int id)
{
    return dynamic_cast<wxRadioButton*>(page.FindWindow(id));
}

// The page is ready for another attempt: idle, the ways and "Exportieren"
// enabled, "< Zurück" and the transfer's cancel button not.
void ExpectReadyAgain(ExportDialog& page)
{
    EXPECT_EQ(page.GetState(), ExportDialog::kIdle);
    for (int id : {ExportDialog::ID_UPLOAD, ExportDialog::ID_DISC, ExportDialog::ID_FOLDER})
        EXPECT_TRUE(Way(page, id)->IsEnabled()) << id;
    EXPECT_TRUE(page.FindWindow(wxID_FORWARD + kVisibleButtonOffset)->IsEnabled());
    EXPECT_TRUE(page.FindWindow(wxID_CANCEL + kVisibleButtonOffset)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(wxID_BACKWARD + kVisibleButtonOffset)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(ExportDialog::ID_CANCEL_TRANSFER + kVisibleButtonOffset)->IsEnabled());
    EXPECT_TRUE(PrivateTempFiles().empty()) << "a temporary file of the attempt stayed behind";
}

// A blank disc in the drive: the image file of a pseudo-drive.
struct BlankDisc
{
    TempDir folder;
    wxString image = folder.Path("disc.iso");
    ScopedEnvironmentVariable drive{kBurnDriveVariable, StdioDrive(image)};
};

// The files of a burnt disc, extracted into a folder of their own.
struct DiscContent
{
    explicit DiscContent(const wxString& image)
    {
        names = XorrisoRootNames(image.utf8_string(), "norock");
        RunXorriso(image.utf8_string(), "norock",
                   {"-osirrox", "on", "-extract", "/", folder.Path("disc").utf8_string()});
    }
    wxString Path(const wxString& name) const { return folder.Path("disc/" + name); }

    TempDir folder;
    std::set<std::string> names;
};

// A tmpfs of the size mounted on a folder of its own, as a volume (its
// source names a device); only root can mount one.
class MountedVolume
{
public:
    explicit MountedVolume(const char* size)
    {
        const std::string options = std::string("size=") + size + ",mode=0755";
        m_mounted = ::mount("/dev/lorvanta-stick", m_folder.GetPath().fn_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~MountedVolume()
    {
        if (m_mounted)
            ::umount2(m_folder.GetPath().fn_str(), MNT_DETACH);
    }
    MountedVolume(const MountedVolume&) = delete;
    MountedVolume& operator=(const MountedVolume&) = delete;

    bool IsMounted() const { return m_mounted; }
    const wxString& GetPath() const { return m_folder.GetPath(); }

private:
    TempDir m_folder;
    bool m_mounted = false;
};

// A product of this many pictures packs in as many steps and one more.
constexpr size_t kManyPictures = 8;

class ExportDialogGuiTest : public ExportPageTest
{
protected:
    // Picks the volume in the folder choice; false when it is not listed.
    static bool ChooseVolume(ExportDialog& page, const wxString& path)
    {
        const int index = page.GetVolumePaths().Index(wxFileName::DirName(path).GetPath());
        if (index == wxNOT_FOUND)
            return false;
        ChooseEntry(page, ExportDialog::ID_VOLUMES, index);
        return true;
    }

    // The folder way into the volume: the host's end code, the boxes.
    // Presses "Exportieren" on the upload way and, once the book data and
    // at least one picture are packed, does what act says from inside the
    // export; the pictures packed by then.
    static size_t InterruptTheProductExport(ExportDialog& page, const std::function<void()>& act)
    {
        size_t packed = 0;
        const ActWhen interrupt(
            [&] {
                return page.GetState() == ExportDialog::kStarted && page.GetRange() == kManyPictures + 1 &&
                       static_cast<ProgressMonitor&>(page).GetPosition() >= 1;
            },
            [&] {
                packed = static_cast<ProgressMonitor&>(page).GetPosition();
                act();
            });
        ClickRadio(page, ExportDialog::ID_UPLOAD);
        Press(page, wxID_FORWARD);
        EXPECT_TRUE(WaitForEvents([&] { return interrupt.Done(); }, 60000)) << "the export ended first";
        return packed;
    }

    int ExportIntoVolume(const MountedVolume& volume, BoxAnswers& boxes, wxString& base)
    {
        return RunPage([&](wxDialog& host, ExportDialog& page) {
            ClickRadio(page, ExportDialog::ID_FOLDER);
            ASSERT_TRUE(ChooseVolume(page, volume.GetPath()));
            ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
            base = page.GetBaseName();
            if (host.IsModal())
                ExpectReadyAgain(page);
        });
    }
};
}

TEST_F(ExportDialogGuiTest, OffersTheTenantsWaysAndNamesWhatIsMissingBeforeStarting)
{
    MakeOrder(1);
    BoxAnswers boxes;
    boxes.Answer(wxID_OK).Answer(wxID_OK);
    RunPage([&](wxDialog&, ExportDialog& page) {
        // The demo tenant has all three ways, and the disc has a writer.
        for (int id : {ExportDialog::ID_UPLOAD, ExportDialog::ID_DISC, ExportDialog::ID_FOLDER}) {
            ASSERT_TRUE(Way(page, id)) << id;
            EXPECT_FALSE(Way(page, id)->GetValue()) << id;
        }
        EXPECT_EQ(Way(page, ExportDialog::ID_UPLOAD)->GetParent()->FindWindow(ExportDialog::ID_UPLOAD + 1000)->GetLabel(),
                  "Hochladen");
        EXPECT_EQ(page.GetWay(), 0);
        EXPECT_TRUE(InfoText(page, ExportDialog::ID_WAY_INFO).StartsWith(Utf8("Ihre Bestellung wird über das Internet")));
        EXPECT_FALSE(page.FindWindow(ExportDialog::ID_VOLUMES)->IsEnabled());

        Press(page, wxID_FORWARD);
        EXPECT_EQ(page.GetState(), ExportDialog::kIdle);

        ClickRadio(page, ExportDialog::ID_FOLDER);
        EXPECT_EQ(page.GetWay(), 2);
        EXPECT_TRUE(page.FindWindow(ExportDialog::ID_VOLUMES)->IsEnabled());
        Press(page, wxID_FORWARD);
        EXPECT_EQ(page.GetState(), ExportDialog::kIdle);

        ClickRadio(page, ExportDialog::ID_DISC);
        EXPECT_EQ(page.GetWay(), 1);
        EXPECT_FALSE(page.FindWindow(ExportDialog::ID_VOLUMES)->IsEnabled());
        EXPECT_EQ(InfoText(page, ExportDialog::ID_WAY_INFO),
                  "Ihre Bestellung wird auf eine CD oder DVD gebrannt. Bitte senden Sie die Scheibe an:\n" +
                      m_prices.address);
        EXPECT_TRUE(PrivateTempFiles().empty());
    });
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, Utf8(kNoWay));
    EXPECT_EQ(boxes.boxes[1].message, Utf8(kNoTarget));
    for (const BoxAnswers::Box& box : boxes.boxes) {
        EXPECT_EQ(box.caption, "Lorvanta-Designer");
        EXPECT_TRUE(box.style & wxICON_EXCLAMATION);
    }
}

// Two products: the order file, two packages and the marker go onto the
// disc under one base name, and the order dialog ends with success.
TEST_F(ExportDialogGuiTest, DiscWayBurnsOrderFilePackagesAndMarkerOfOneBaseName)
{
    MakeOrder(2);
    BlankDisc disc;
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    wxString base;
    const int code = RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_DISC);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
        base = page.GetBaseName();
        EXPECT_EQ(page.GetRange(), 1u);
        EXPECT_EQ(static_cast<ProgressMonitor&>(page).GetPosition(), 1u);
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Die Scheibe ist fertig. Bitte senden Sie sie an:\n" + m_prices.address);
    EXPECT_TRUE(std::regex_match(base.utf8_string(), std::regex("lv-20[0-9]{12}-[0-9]+"))) << base;

    const DiscContent content(disc.image);
    ExpectOrderFileSet(base, 2, [&](const wxString& name) { return content.Path(name); }, content.names);
    // The order record names the packages as they were sent.
    EXPECT_EQ(m_order->GetPosition(1)->GetAttachment(0)->GetFileName(), base + "-2.dat");
}

// A disc that is not blank is ejected and the customer asked: OK prepares
// the same step again, Cancel ends the attempt as cancelled. A second
// attempt, with a blank disc, gets a base name of its own.
TEST_F(ExportDialogGuiTest, RetryQuestionPreparesTheStepAgainOrEndsTheAttempt)
{
    MakeOrder(1);
    TempDir used;
    const wxString usedImage = used.Path("alt.iso");
    std::ofstream(usedImage.fn_str(), std::ios::binary) << "alte Daten";
    BlankDisc blank;
    BoxAnswers boxes;
    boxes.Answer(wxID_OK).Answer(wxID_CANCEL).Answer(wxID_OK).Answer(wxID_OK);
    wxString firstBase;
    wxString secondBase;
    const int code = RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_DISC);
        {
            const OpenFile appendable(usedImage, O_WRONLY);
            ScopedEnvironmentVariable drive(kBurnDriveVariable, appendable.Address());
            ASSERT_TRUE(ExportAndWait(host, page, boxes, 3));
        }
        firstBase = page.GetBaseName();
        EXPECT_EQ(Status(page), Utf8(kCancelled));
        ExpectReadyAgain(page);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 4));
        secondBase = page.GetBaseName();
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.boxes.size(), 4u);
    for (size_t i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes.boxes[i].message, Utf8(kInsertBlankDisc) + "\n");
        EXPECT_EQ(boxes.boxes[i].style & (wxOK | wxCANCEL | wxICON_INFORMATION), wxOK | wxCANCEL | wxICON_INFORMATION);
    }
    EXPECT_EQ(boxes.boxes[2].message, Utf8(kCancelled));
    EXPECT_FALSE(firstBase.empty());
    EXPECT_NE(secondBase, firstBase);
    const DiscContent content(blank.image);
    ExpectOrderFileSet(secondBase, 1, [&](const wxString& name) { return content.Path(name); }, content.names);
}

// A picture of the order that is gone stops the export before anything is
// written, after the check has named it.
TEST_F(ExportDialogGuiTest, MissingPictureStopsTheExportBeforeAnyFileIsWritten)
{
    MakeOrder(1);
    ASSERT_TRUE(wxRemoveFile(m_folder.Path("bild0.jpg")));
    BoxAnswers boxes;
    boxes.Answer(wxID_OK).Answer(wxID_OK);
    RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_DISC);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 2));
        EXPECT_TRUE(page.GetBaseName().empty());
        ExpectReadyAgain(page);
    });
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith("Folgende Bilder konnten nicht gefunden werden:"));
    EXPECT_EQ(boxes.boxes[1].message, Utf8("Bitte überprüfen Sie die Bildboxen und fügen Sie andere Bilder ein."));
}

// The temporary folder fills up while the package is written: the export
// fails with the folder named, and nothing of the attempt stays.
TEST_F(ExportDialogGuiTest, TemporaryFolderThatFillsUpFailsTheExportAndLeavesNothing)
{
    MakeOrder(1, wxSize(1200, 900));
    BlankDisc disc;
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_DISC);
        const ScopedFileSizeLimit limit(20000);
        ASSERT_TRUE(limit.IsActive());
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
        ExpectReadyAgain(page);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const wxString expected = Utf8("Fehler beim Export. Bitte stellen Sie sicher, daß in dem Verzeichnis genug "
                                   "Speicherplatz frei ist:\n\n") +
                              GetTempFolder() + "\n\n";
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith(expected)) << boxes.boxes[0].message;
    EXPECT_FALSE(wxFileExists(disc.image));
}

// The folder way copies the set into the chosen volume; a volume too small
// for it ends the attempt with the copy's message.
TEST_F(ExportDialogGuiTest, FolderWayCopiesTheSetIntoTheChosenVolume)
{
    MakeOrder(2);
    const MountedVolume stick("4m");
    if (!stick.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    wxString base;
    EXPECT_EQ(ExportIntoVolume(stick, boxes, base), 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, Utf8("Ihre Bestellung liegt jetzt im gewählten Ordner."));
    wxArrayString names;
    ASSERT_TRUE(ListPlainFiles(stick.GetPath(), names));
    std::set<std::string> arrived;
    for (const wxString& name : names)
        arrived.insert(name.utf8_string());
    ExpectOrderFileSet(base, 2, [&](const wxString& name) { return wxFileName(stick.GetPath(), name).GetFullPath(); },
                       arrived);
}

TEST_F(ExportDialogGuiTest, FolderWayOntoAFullVolumeFailsWithTheCopysMessage)
{
    MakeOrder(1, wxSize(1200, 900));
    const MountedVolume stick("16k");
    if (!stick.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    wxString base;
    EXPECT_EQ(ExportIntoVolume(stick, boxes, base), wxID_CANCEL);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Fehler beim Kopieren der Datei.\n");
    EXPECT_FALSE(wxFileExists(wxFileName(stick.GetPath(), base + "-1.dat").GetFullPath()));
}

// "Abbrechen" while the pictures are packed: the packing stops before the
// next picture, the attempt fails as an export that could not be written,
// before any file of the set is named, and leaves nothing; a second attempt
// then sends the whole set.
TEST_F(ExportDialogGuiTest, CancelDuringTheProductExportFailsTheAttemptAndTheNextOneSucceeds)
{
    MakeOrder(1, wxSize(800, 600), kManyPictures);
    BlankDisc disc;
    BoxAnswers boxes;
    boxes.Answer(wxID_OK).Answer(wxID_OK);
    wxString base;
    const int code = RunPage([&](wxDialog& host, ExportDialog& page) {
        const size_t packed = InterruptTheProductExport(page, [&] {
            Press(page, ExportDialog::ID_CANCEL_TRANSFER);
            EXPECT_EQ(page.GetState(), ExportDialog::kCancelled);
        });
        EXPECT_LT(packed, kManyPictures) << "the cancel came after the last picture";
        ASSERT_TRUE(WaitUntilEnded(host, page, boxes, 1));
        EXPECT_TRUE(host.IsModal());
        EXPECT_TRUE(page.GetBaseName().empty()) << page.GetBaseName();
        EXPECT_TRUE(Status(page).StartsWith(Utf8("Fehler beim Export."))) << Status(page);
        ExpectReadyAgain(page);

        ClickRadio(page, ExportDialog::ID_DISC);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 2));
        base = page.GetBaseName();
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    const wxString failed = Utf8("Fehler beim Export. Bitte stellen Sie sicher, daß in dem Verzeichnis genug "
                                 "Speicherplatz frei ist:\n\n") +
                            GetTempFolder() + "\n\n";
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith(failed)) << boxes.boxes[0].message;
    const DiscContent content(disc.image);
    ExpectOrderFileSet(base, 1, [&](const wxString& name) { return content.Path(name); }, content.names);
}

// Closing the order dialog while the pictures are packed ends the export
// there: no file of the set is named, nothing is sent, and with the page
// every temporary file of the attempt goes (the fixture checks the folder).
TEST_F(ExportDialogGuiTest, ClosingTheDialogDuringTheProductExportEndsTheExport)
{
    MakeOrder(1, wxSize(800, 600), kManyPictures);
    size_t packed = 0;
    wxString base;
    const int code = RunPage([&](wxDialog& host, ExportDialog& page) {
        packed = InterruptTheProductExport(page, [&] { host.Close(); });
        ASSERT_TRUE(WaitForEvents([&] { return !host.IsModal(); }, 60000));
        base = page.GetBaseName();
    });
    EXPECT_EQ(code, 0);
    EXPECT_LT(packed, kManyPictures) << "the close came after the last picture";
    EXPECT_TRUE(base.empty()) << base;
}

namespace {
// The customer-data page before the export, as in the order dialog, with
// Germany in the country table.
class ExportedCustomerDataGuiTest : public ExportDialogGuiTest
{
protected:
    ExportedCustomerDataGuiTest()
    {
        m_shell.prefs = &m_prefs;
        m_prefs.MergeCountry(Country("DE", 5));
    }

    // The order, burnt onto a disc: its order file as the print service
    // deciphers it, with the record as it stands.
    std::string SentOrderFile()
    {
        BlankDisc disc;
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        wxString base;
        RunPage([&](wxDialog& host, ExportDialog& page) {
            ClickRadio(page, ExportDialog::ID_DISC);
            ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
            base = page.GetBaseName();
        });
        return Decipher(ReadWholeFile(DiscContent(disc.image).Path(base + "-0.dat")));
    }

    UserPrefs m_prefs;
};
}

// Telephone numbers typed as people write them, with blanks, brackets, "/",
// "-" and a leading "+", reach the order file whole, as the digits the
// customer data keeps, the "+" as the international prefix "00"; the limit
// of 15 is on the digits, the prefix's included.
TEST_F(ExportedCustomerDataGuiTest, TheOrderFileCarriesEveryDigitOfTheWrittenTelephoneNumbers)
{
    MakeOrder(1);
    auto* customer = ShowOrderPage<CustomerDataDialog>(m_style.get(), m_frame, m_record);
    const struct
    {
        int id;
        const char* text;
    } billing[] = {{6210, "Mustermann"}, {6212, "Heidestraße"}, {6213, "17"}, {6214, "51147"},
                   {6215, "Köln"},       {6219, "erika@example.com"}};
    for (const auto& field : billing)
        dynamic_cast<wxTextCtrl*>(customer->FindWindow(field.id))->ChangeValue(Utf8(field.text));
    const char* const kIncomplete = "Bitte füllen Sie die mit einem Stern (*) markierten Felder mit gültigen Werten aus.";
    const struct
    {
        const char* telephone;
        const char* mobile;
        const char* refusal;
        const char* phoneSent;
        const char* mobileSent;
    } cases[] = {
        {"+49 (30) 123 4567", "", "", "0049301234567", ""},
        {"030/123 45-67", "0171 / 123 456 78", "", "0301234567", "017112345678"},
        {"+49 (151) 123-456-78", "+49 (171) 1234 567-8", "", "004915112345678", "004917112345678"},
        {"+49 (0151) 123-456-789", "", kIncomplete, "", ""},
        {"+49 (0151) 123-456-7890", "", kIncomplete, "", ""},
        {"0221 123456", "+49 (0171) 1234-5678-90", kIncomplete, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.telephone) + " / " + c.mobile);
        dynamic_cast<wxTextCtrl*>(customer->FindWindow(6217))->ChangeValue(Utf8(c.telephone));
        dynamic_cast<wxTextCtrl*>(customer->FindWindow(6218))->ChangeValue(Utf8(c.mobile));
        ExpectLeave(*customer, c.refusal);
        if (*c.refusal)
            continue;
        const std::string order = SentOrderFile();
        EXPECT_EQ(Evaluate(order, "string(//*[local-name()='Phone'])"), c.phoneSent);
        EXPECT_EQ(Evaluate(order, "string(//*[local-name()='Mobile'])"), c.mobileSent);
    }
}

TEST(ExportDialogProgressTest, EstimatesTheRemainingTimeOnceAWholePercentIsDone)
{
    const struct
    {
        long elapsed;
        int value;
        const char* status;
    } cases[] = {
        {60, 0, "Übertrage Datei 1 von 3"},
        {60, 49, "Übertrage Datei 1 von 3"}, // rounds to 0 %
        {60, 5000, "Übertrage Datei 1 von 3 (geschätzte Dauer: 00:01:00)"},
        {3600, 2500, "Übertrage Datei 1 von 3 (geschätzte Dauer: 03:00:00)"},
        {1, 50, "Übertrage Datei 1 von 3 (geschätzte Dauer: 00:03:19)"},
        {7, 10000, "Übertrage Datei 1 von 3 (geschätzte Dauer: 00:00:00)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportDialog::ProgressStatus(Utf8("Übertrage Datei 1 von 3"), c.elapsed, c.value), Utf8(c.status))
            << c.elapsed << " " << c.value;
}
