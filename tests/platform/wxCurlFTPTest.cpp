#include "platform/wxCurlFTP.h"
#include "platform/wxCurlUploadEvent.h"

#include "KitTest.h"

#include "support/FtpServer.h"
#include "support/PendingEvents.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <optional>
#include <vector>

namespace {
class wxCurlFTPTest : public KitTest<FtpServer>
{
protected:
    bool Upload(wxCurlFTP& ftp, const std::string& content, const wxString& remoteName)
    {
        wxMemoryInputStream stream(content.data(), content.size());
        return ftp.Upload(stream, remoteName);
    }
};
}

TEST_F(wxCurlFTPTest, InfoLogsInAndChangesToTheFolderWithoutSendingAFile)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_server.FilePath("auftraege")));
    struct Case
    {
        const char* folder;
        const char* password;
        bool createMissing;
        bool ok;
    };
    const Case cases[] = {
        {"auftraege/", "geheim", true, true},
        {"", "geheim", true, true},
        {"auftraege/", "falsch", true, false}, // login refused
        {"fehlt/", "geheim", false, false},    // no such folder
        {"neu/", "geheim", true, true},        // created on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.folder << " " << c.password);
        wxCurlFTP ftp(m_server.Url(c.folder), FtpServer::GetUser(), c.password);
        ftp.SetTransferMode(wxCurlFTP::TransferMode::Binary);
        ftp.SetCreateMissingDirs(c.createMissing);
        EXPECT_EQ(ftp.Info(), c.ok) << ftp.GetErrorString();
        if (c.ok) {
            EXPECT_GE(ftp.GetResponseCode(), 200);
            EXPECT_LE(ftp.GetResponseCode(), 298);
        }
    }
    EXPECT_TRUE(wxFileName::DirExists(m_server.FilePath("neu")));
    EXPECT_FALSE(wxFileName::DirExists(m_server.FilePath("fehlt")));
    EXPECT_EQ(m_server.GetLog().find("<- STOR"), std::string::npos);
    EXPECT_EQ(m_server.GetLog().find("<- RETR"), std::string::npos);
}

TEST_F(wxCurlFTPTest, UploadCreatesMissingFoldersAndTransfersInTheChosenMode)
{
    struct Case
    {
        std::optional<wxCurlFTP::TransferMode> mode; // none: as constructed
        const char* name;
        const char* type;
    };
    const Case cases[] = {
        {wxCurlFTP::TransferMode::Text, "text.dat", "<- TYPE A"},
        {wxCurlFTP::TransferMode::Binary, "binaer.dat", "<- TYPE I"},
        {std::nullopt, "neu.dat", "<- TYPE I"}, // a new object sends bytes as they are
    };
    const std::string content = "a\r\nb\n\rc" + WebServer::Pattern(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t logged = m_server.GetLog().size();
        wxCurlFTP ftp(m_server.Url("neu/unter/"), FtpServer::GetUser(), FtpServer::GetPassword());
        if (c.mode)
            ftp.SetTransferMode(*c.mode);
        EXPECT_TRUE(Upload(ftp, content, c.name)) << ftp.GetErrorString();
        EXPECT_NE(m_server.GetLog().find(c.type, logged), std::string::npos);
        if (c.mode != wxCurlFTP::TransferMode::Text) {
            EXPECT_TRUE(ReadWholeFile(m_server.FilePath(wxString("neu/unter/") + c.name)) == content);
        }
    }
}

TEST_F(wxCurlFTPTest, UploadIntoAMissingFolderFailsWhenFoldersAreNotCreated)
{
    wxCurlFTP ftp(m_server.Url("fehlt/"), FtpServer::GetUser(), FtpServer::GetPassword());
    ftp.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    ftp.SetCreateMissingDirs(false);
    EXPECT_FALSE(Upload(ftp, "x", "x.dat"));
    EXPECT_FALSE(wxFileName::FileExists(m_server.FilePath("fehlt/x.dat")));
}

TEST_F(wxCurlFTPTest, UploadQueuesUploadEventsEndingAtTheSize)
{
    wxEvtHandler handler;
    std::vector<std::pair<double, double>> uploads;
    handler.Bind(wxCURL_UPLOAD_EVENT, [&uploads](wxCurlUploadEvent& event) {
        uploads.emplace_back(event.GetTransferredBytes(), event.GetTotalBytes());
    });
    wxCurlFTP ftp(m_server.Url(""), FtpServer::GetUser(), FtpServer::GetPassword(), &handler, wxID_ANY,
                  wxCURL_SEND_PROGRESS_EVENTS);
    ftp.SetTransferMode(wxCurlFTP::TransferMode::Binary);
    const std::string content = WebServer::Pattern(400000);
    ASSERT_TRUE(Upload(ftp, content, "x-0.dat"));
    EXPECT_TRUE(ReadWholeFile(m_server.FilePath("x-0.dat")) == content);
    DispatchPendingEvents();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back(), std::make_pair(400000.0, 400000.0));
}
