/*
 * Tests FileStrategy, which copies the order files into a folder, one file per step. Each
 * TransferStep call starts a step, and the TransferRecorder collects its finish event: 1 when the
 * copy succeeded, 0 when it failed. Messages go to GetErrors. Because finishes arrive after the
 * call returns, the tests wait for a count of them with a time-out. The cases cover copies that
 * succeed, copies that fail and leave the folder unchanged, and starts with no valid step.
 */
#include "order/export/FileStrategy.h"

#include "OrderFiles.h"

#include "support/ScopedFileSizeLimit.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/dir.h>

namespace {
// The message each failed copy adds; GetText ends every message with a newline, so comparisons
// append one.
const wxString kCopyFailed = "Fehler beim Kopieren der Datei.";

// The names in a folder.
std::vector<wxString> FolderNames(const wxString& folder)
{
    wxArrayString names;
    // wxDIR_HIDDEN lists hidden files too, so a leftover dot-file would still count; sorting makes
    // comparisons independent of directory order.
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    std::vector<wxString> result;
    for (const wxString& path : names)
        result.push_back(wxFileName(path).GetFullName());
    std::sort(result.begin(), result.end());
    return result;
}
}

TEST(FileStrategyGuiTest, CopiesOneFileIntoTheFolderPerStep)
{
    const OrderFiles files;
    TempDir target;
    FileStrategy strategy(target.GetPath());
    files.AddTo(strategy);
    // The default OrderFiles gives three files, so there are three steps.
    ASSERT_EQ(strategy.GetStepCount(), 3u);
    TransferRecorder recorder;
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(TransferStep(strategy, step, recorder), TransferStrategy::kReady);
        EXPECT_EQ(strategy.GetStatusText(), wxString::Format("Schreibe Datei %u von 3", unsigned(step + 1)));
        // Finish events accumulate across steps, so after step n the recorder must hold n+1 of
        // them.
        ASSERT_TRUE(recorder.WaitForFinishes(step + 1, 5000));
        EXPECT_TRUE(ReadWholeFile(wxFileName(target.GetPath(), files[step].target).GetFullPath())
                    == files[step].content);
    }
    EXPECT_EQ(recorder.events, (std::vector<Received>{Finish(1), Finish(1), Finish(1)}));
    EXPECT_FALSE(strategy.GetErrors().HasErrors());

    // There is no fourth step.
    EXPECT_EQ(strategy.Start(3), TransferStrategy::kFailed);
    EXPECT_EQ(strategy.GetErrors().GetText(), "Interner Fehler: 3/3\n");
}

// A file of the same name in the folder stays as it was, a copy that breaks
// off (the stick full) leaves no part behind, and a folder that is gone
// fails too: each step ends with 0 and the message.
TEST(FileStrategyGuiTest, FailedCopyEndsTheStepWithZeroAndLeavesTheFolderAsItWas)
{
    const OrderFiles files(1, 200000);
    TempDir target;
    // File 1's target already exists, so step 1 must fail and leave this content untouched.
    const wxString existing = wxFileName(target.GetPath(), files[1].target).GetFullPath();
    std::ofstream(existing.fn_str(), std::ios::binary) << "vorige Bestellung";
    TransferRecorder recorder;
    {
        FileStrategy strategy(target.GetPath());
        files.AddTo(strategy);
        // Step 1 runs first and fails; steps 0 and 2 still succeed afterwards.
        for (size_t step : {1, 0, 2})
            ASSERT_EQ(TransferStep(strategy, step, recorder), TransferStrategy::kReady);
        ASSERT_TRUE(recorder.WaitForFinishes(3, 5000));
        EXPECT_EQ(recorder.events, (std::vector<Received>{Finish(0), Finish(1), Finish(1)}));
        EXPECT_EQ(strategy.GetErrors().GetText(), kCopyFailed + "\n");
    }
    EXPECT_EQ(ReadWholeFile(existing), "vorige Bestellung");
    EXPECT_EQ(FolderNames(target.GetPath()), (std::vector<wxString>{files[0].target, files[1].target,
                                                                    files[2].target}));

    recorder.events.clear();
    TempDir other;
    FileStrategy full(other.GetPath());
    files.AddTo(full);
    {
        // The size limit is below the size passed to OrderFiles, so copying file 1 breaks off; the
        // scope limits this to the one step.
        ScopedFileSizeLimit limit(100000);
        ASSERT_TRUE(limit.IsActive());
        ASSERT_EQ(TransferStep(full, 1, recorder), TransferStrategy::kReady);
    }
    // This subfolder is never created.
    FileStrategy gone(other.Path("fehlt"));
    files.AddTo(gone);
    ASSERT_EQ(TransferStep(gone, 0, recorder), TransferStrategy::kReady);
    ASSERT_TRUE(recorder.WaitForFinishes(2, 5000));
    EXPECT_EQ(recorder.events, (std::vector<Received>{Finish(0), Finish(0)}));
    EXPECT_EQ(full.GetErrors().GetText(), kCopyFailed + "\n");
    EXPECT_EQ(gone.GetErrors().GetText(), kCopyFailed + "\n");
    EXPECT_TRUE(FolderNames(other.GetPath()).empty());
}

TEST(FileStrategyGuiTest, WithoutFilesThereIsNoStepToTransfer)
{
    TempDir target;
    FileStrategy strategy(target.GetPath());
    TransferRecorder recorder;
    // With no files added, step 0 is out of range ("0/0"); Transfer then fails as well and posts
    // no finish event.
    EXPECT_EQ(strategy.Start(0), TransferStrategy::kFailed);
    EXPECT_EQ(strategy.Transfer(&recorder, TestFinishEvent, TestProgressEvent, 100), TransferStrategy::kFailed);
    EXPECT_EQ(strategy.GetErrors().GetText(), wxString::FromUTF8("Interner Fehler: 0/0\nUngültiger Zustand.\n"));
    EXPECT_FALSE(recorder.WaitForFinishes(1, 300));
}
