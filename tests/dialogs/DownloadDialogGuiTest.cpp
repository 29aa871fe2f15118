/*
 * Drives DownloadDialog against a local WebServer held by the fixture. It checks that construction
 * already creates the target file in the temp folder, and that ShowModal gives wxID_OK once the
 * body has arrived. It checks that HTTP errors, refused connections, unknown schemes and servers
 * that never answer give wxID_CANCEL, and that a failed run deletes the file and empties
 * GetDownloadedFile. Further tests cover the dialog's name, flags, labels and Escape id, and the
 * DownloadWithDialog helper, which returns the downloaded path or an empty string.
 */
#include "dialogs/DownloadDialog.h"

#include "foundation/FileUtils.h"
#include "foundation/URL.h"

#include "support/NoSystemProxy.h"
#include "support/SilentListener.h"
#include "support/WaitForEvents.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

#include <string>
#include <vector>

namespace {
class DownloadDialogGuiTest : public testing::Test
{
protected:
    // Declared before m_server, so it is constructed before the server starts and destroyed after
    // it stops.
    NoSystemProxy m_noProxy;
    WebServer m_server;
};

wxGauge* FindGauge(wxWindow* dialog)
{
    // FindWindowByName searches only under dialog; the dynamic_cast gives null when no window is
    // named "gauge" or it is not a wxGauge, which the first test asserts before using the result.
    return dynamic_cast<wxGauge*>(wxWindow::FindWindowByName("gauge", dialog));
}
}

TEST_F(DownloadDialogGuiTest, DownloadsIntoANewTemporaryFileTheCallerKeeps)
{
    ASSERT_TRUE(m_server.IsRunning());
    wxString path;
    {
        DownloadDialog dialog(URL(m_server.Url("slow/liste.xml?pause=0.1")), wxString(), wxString(), nullptr,
                              "Lorvanta Demo");
        // The path is taken before ShowModal and kept outside the scope, so the file can still be
        // read once the dialog is destroyed.
        path = dialog.GetDownloadedFile();
        EXPECT_TRUE(wxFileExists(path)) << "the file exists from the start";
        EXPECT_EQ(wxFileName(path).GetPath(wxPATH_GET_SEPARATOR), GetTempFolder());
        EXPECT_TRUE(wxFileName(path).GetFullName().StartsWith("lvu")) << path;
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_EQ(dialog.GetDownloadedFile(), path);
        ASSERT_TRUE(FindGauge(&dialog));
        EXPECT_EQ(FindGauge(&dialog)->GetRange(), 100);
        EXPECT_EQ(FindGauge(&dialog)->GetValue(), 100) << "progress reached the end";
    }
    // The scope above has destroyed the dialog, yet the file still holds all 1000 bytes, so the
    // test must remove it itself.
    EXPECT_EQ(ReadWholeFile(path).size(), 1000u) << "the file outlives the dialog";
    wxRemoveFile(path);
}

TEST_F(DownloadDialogGuiTest, FailedDownloadsEndWithCancelAndLeaveNoFile)
{
    ASSERT_TRUE(m_server.IsRunning());
    const struct
    {
        const char* what;
        wxString url;
    } cases[] = {
        {"status 404", m_server.Url("status/404")},
        {"status 500", m_server.Url("status/500")},
        {"no server", wxString::Format("http://127.0.0.1:%d/liste.xml", 1)},
        {"unsupported scheme", "gopherx://127.0.0.1/liste.xml"},
    };
    for (const auto& c : cases) {
        DownloadDialog dialog(URL(c.url), wxString(), wxString(), nullptr, "Lorvanta Demo");
        // Read before ShowModal, because after a failure GetDownloadedFile is empty and the path
        // would be lost for the existence check.
        const wxString path = dialog.GetDownloadedFile();
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << c.what;
        EXPECT_FALSE(wxFileExists(path)) << c.what;
        EXPECT_TRUE(dialog.GetDownloadedFile().empty()) << c.what;
    }
}

// A server that accepts and never answers must not hold the dialog (which has
// no cancel button) open for ever.
TEST_F(DownloadDialogGuiTest, ServerThatNeverAnswersEndsAfterTheTimeOut)
{
    ASSERT_TRUE(m_server.IsRunning());
    SilentListener silent;
    for (const wxString& url : {m_server.Url("stall?seconds=60"), wxString::Format("http://127.0.0.1:%d/x",
                                                                                    silent.GetPort())}) {
        wxStopWatch watch;
        // Built with a sixth argument of 2; for each of the two URLs the modal run must still end
        // with wxID_CANCEL within 20000 ms of construction.
        DownloadDialog dialog(URL(url), wxString(), wxString(), nullptr, "Lorvanta Demo", 2);
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << url;
        EXPECT_LT(watch.Time(), 20000) << url;
    }
    // Bounds the class's default kTimeoutSeconds to between 10 and 60 seconds.
    EXPECT_GE(DownloadDialog::kTimeoutSeconds, 10);
    EXPECT_LE(DownloadDialog::kTimeoutSeconds, 60);
}

TEST_F(DownloadDialogGuiTest, FinishHandledBeforeShowingStillDecides)
{
    DownloadDialog dialog(URL(m_server.Url("status/404")), wxString(), wxString(), nullptr, "Lorvanta Demo");
    // Pumps events until the 404 has been handled and the file given up, all before the dialog is
    // shown; ShowModal must still end with that outcome rather than wait.
    ASSERT_TRUE(WaitForEvents([&] { return dialog.GetDownloadedFile().empty(); }));
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST_F(DownloadDialogGuiTest, LooksLikeTheProgramsOtherTextBoxes)
{
    // A 10-byte body, so the final ShowModal ends with wxID_OK and the file can be removed.
    DownloadDialog dialog(URL(m_server.Url("bytes/10")), wxString(), wxString(), nullptr, "Lorvanta Demo");
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_EQ(dialog.GetTitle(), "Lorvanta Demo");
    EXPECT_TRUE(dialog.HasFlag(wxBORDER_NONE));
    EXPECT_TRUE(dialog.HasFlag(wxCLIP_CHILDREN));
    EXPECT_EQ(dialog.GetEscapeId(), wxID_NONE) << "Escape must not end a download without cancel";
    std::vector<wxString> texts;
    // Only direct children are examined; their labels must come in exactly this order and number.
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            EXPECT_EQ(text->GetName(), "staticText");
            texts.push_back(text->GetLabel());
        }
    }
    EXPECT_EQ(texts, (std::vector<wxString>{"Suche nach Updates ...", "Datei wird heruntergeladen"}));
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    wxRemoveFile(dialog.GetDownloadedFile());
}

TEST_F(DownloadDialogGuiTest, WebRequestsRunInsideTheDialog)
{
    ASSERT_TRUE(m_server.IsRunning());
    wxTheApp->SetAppDisplayName("Lorvanta Demo");
    const wxString path = DownloadWithDialog(URL(m_server.Url("intern/biccheck.php?bic=COBADEFFXXX")));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(ReadWholeFile(path), "VALID");
    wxRemoveFile(path);
    // The second query gives an empty path, so no file is left to remove.
    EXPECT_TRUE(DownloadWithDialog(URL(m_server.Url("intern/biccheck.php?bic=FEHLER"))).empty());
}
