/*
 * Tests the blocking Upload and CheckConnection calls of upload objects made by the fixture's
 * Create, for FTP, SFTP, SCP and HTTP against local FtpServer, SshServer and WebServer instances.
 * The scheme picks the class, which the first test tells apart by dynamic_cast; the rest check
 * byte-exact arrival, FTP binary mode, the FTP login check, wrong passwords, missing local files,
 * HTTP status handling, timeouts, TLS verification, proxy use and that passwords stay out of logs
 * and files. Create, WriteLocal and m_folder come from UploadTest, and MakeZip builds a real
 * archive with the zip tool for the arrival test.
 */
#include "foundation/CurlFileUpload.h"
#include "foundation/CurlHttpFileUpload.h"
#include "foundation/CurlSftpFileUpload.h"

#include "UploadTest.h"

#include "support/FtpServer.h"
#include "support/RandomBytes.h"
#include "support/RunTool.h"
#include "support/Sha256sum.h"
#include "support/SilentListener.h"
#include "support/SshServer.h"
#include "support/TinyProxy.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stopwatch.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace {
class CurlFileUploadTest : public UploadTest
{
protected:
    // A zip of a few pictures' worth of random bytes, made by the zip tool.
    wxString MakeZip()
    {
        const wxString folder = m_folder.Path("paket");
        wxFileName::Mkdir(folder);
        // -q keeps zip quiet and -j stores the images without their folder, so the archive lists
        // only image0.img to image2.img.
        std::vector<std::string> arguments = {"zip", "-q", "-j", m_folder.Path("paket.zip").utf8_string()};
        for (unsigned i = 0; i < 3; ++i) {
            const wxString image = wxString::Format("%s/image%u.img", folder, i);
            // Sizes 200000, 277777 and 355554 bytes, each seeded by its index and ending in mixed
            // line endings, so any line-ending change in transit alters the checksum and the
            // archive.
            std::ofstream(image.fn_str(), std::ios::binary)
                << RandomBytes(200000 + i * 77777, i) << "\r\n\n\r";
            arguments.push_back(image.utf8_string());
        }
        // An empty path on a failed zip run, which the caller asserts against.
        return RunTool(arguments) == 0 ? m_folder.Path("paket.zip") : wxString();
    }
};
}

// Which kind an address gets: "ftp..." FTP, "sftp..." and "scp..." SFTP, else HTTP.
TEST_F(CurlFileUploadTest, TheSchemeChoosesTheKindCaseSensitively)
{
    struct Case
    {
        const char* address;
        const char* kind;
    };
    const Case cases[] = {
        {"ftp://server/orders", "ftp"}, {"ftps://server/", "ftp"},   {"sftp://server/", "sftp"},
        {"scp://server/dir/", "sftp"},  {"SFTP://server/", "http"},  {"FTP://server/", "http"},
        {"http://server/up", "http"},   {"https://server/", "http"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto upload = Create(c.address);
        // "?" stands for an object of none of the three classes, which fails any case.
        const char* kind = dynamic_cast<CurlFileUpload*>(upload.get())       ? "ftp"
                           : dynamic_cast<CurlSftpFileUpload*>(upload.get()) ? "sftp"
                           : dynamic_cast<CurlHttpFileUpload*>(upload.get()) ? "http"
                                                                             : "?";
        EXPECT_STREQ(kind, c.kind);
    }
}

TEST_F(CurlFileUploadTest, AnOrderZipArrivesByteIdenticalByEveryKind)
{
    UploadServers servers;
    ASSERT_TRUE(servers.AreRunning());
    // Binds the three servers of UploadServers by position, in the order ftp, ssh, web.
    auto& [ftp, ssh, web] = servers;
    // The SFTP case writes into auftraege under the SSH server's root, which must exist first.
    ASSERT_TRUE(wxFileName::Mkdir(ssh.FilePath("auftraege")));
    const wxString zip = MakeZip();
    ASSERT_FALSE(zip.empty());
    struct Case
    {
        wxString address; // without the final "/", which CreateFileUpload adds
        wxString arrived;
    };
    const Case cases[] = {
        {ftp.Url("auftraege"), ftp.FilePath("auftraege/lv-1-1.dat")},
        {ssh.Url("sftp", "auftraege"), ssh.FilePath("auftraege/lv-1-1.dat")},
        {web.Url("upload"), web.UploadPath("lv-1-1.dat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        auto upload = Create(c.address);
        EXPECT_TRUE(upload->Upload(zip, "lv-1-1.dat"));
        // Equal SHA-256 sums prove byte identity, and unzip -tq then confirms the arrived archive
        // still tests as intact.
        EXPECT_EQ(Sha256sumOfFile(c.arrived.utf8_string()), Sha256sumOfFile(zip.utf8_string()));
        EXPECT_EQ(RunTool({"unzip", "-tq", c.arrived.utf8_string()}), 0);
        wxRemoveFile(c.arrived);
    }
}

TEST_F(CurlFileUploadTest, FtpSendsBinaryWithoutCheckConnection)
{
    FtpServer ftp;
    ASSERT_TRUE(ftp.IsRunning());
    // The 19 bytes take the literal's 18 characters plus its terminating NUL, so the content mixes
    // LF, CR, CRLF, LFCR, a zero byte and 100000 random bytes that an ASCII transfer would alter.
    const std::string content = std::string("LF\nCRLF\r\nCR\rLFCR\n\r", 19) + RandomBytes(100000, 7) + "\n";
    const wxString local = WriteLocal("binaer.dat", content);
    auto upload = Create(ftp.Url(""));
    ASSERT_TRUE(upload->Upload(local, "x-0.dat"));
    EXPECT_TRUE(ReadWholeFile(ftp.FilePath("x-0.dat")) == content);
    // The upload alone, with no CheckConnection before it, must switch to binary type and never to
    // ASCII.
    EXPECT_NE(ftp.GetLog().find("<- TYPE I"), std::string::npos);
    EXPECT_EQ(ftp.GetLog().find("<- TYPE A"), std::string::npos);
}

TEST_F(CurlFileUploadTest, FtpCheckConnectionLogsInWithoutSendingAFile)
{
    FtpServer ftp;
    ASSERT_TRUE(ftp.IsRunning());
    // The server answers the change into a folder "antwort-NNN" with reply NNN.
    struct Case
    {
        const char* folder;
        const char* password;
        bool ok;
    };
    // Replies 250, 257 and 298 to the folder change count as success and 299 does not; a wrong
    // password fails at login.
    const Case cases[] = {
        {"auftraege", "geheim", true},    {"auftraege", "falsch", false}, // 530: login refused
        {"antwort-250", "geheim", true},  {"antwort-298", "geheim", true},
        {"antwort-299", "geheim", false}, {"antwort-257", "geheim", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.folder << " " << c.password);
        // Each folder is created if missing, so the folder change reaches the server's scripted
        // reply.
        ASSERT_TRUE(wxFileName::DirExists(ftp.FilePath(c.folder)) || wxFileName::Mkdir(ftp.FilePath(c.folder)));
        auto upload = Create(ftp.Url(c.folder), c.password);
        EXPECT_EQ(upload->CheckConnection(), c.ok);
    }
    EXPECT_NE(ftp.GetLog().find("-> 299 "), std::string::npos);
    // An unreachable server.
    auto nobody = Create("ftp://127.0.0.1:1/auftraege");
    // Port 1 on loopback: the connection check fails instead of hanging or succeeding.
    EXPECT_FALSE(nobody->CheckConnection());
    // No STOR anywhere in the log: each check above only logged in and changed folder.
    EXPECT_EQ(ftp.GetLog().find("<- STOR"), std::string::npos);
    // The other kinds answer without any traffic.
    EXPECT_TRUE(Create("sftp://127.0.0.1:1/")->CheckConnection());
    EXPECT_TRUE(Create("http://127.0.0.1:1/")->CheckConnection());
}

TEST_F(CurlFileUploadTest, AWrongPasswordFailsForEveryKind)
{
    UploadServers servers;
    ASSERT_TRUE(servers.AreRunning());
    auto& [ftp, ssh, web] = servers;
    const wxString local = WriteLocal("a.dat", "Inhalt");
    struct Case
    {
        wxString address;
        wxString arrived;
    };
    const Case cases[] = {
        {ftp.Url(""), ftp.FilePath("a.dat")},
        {ssh.Url("sftp", ""), ssh.FilePath("a.dat")},
        {ssh.Url("scp", ""), ssh.FilePath("a.dat")},
        {web.Url("auth/lorvanta/geheim"), wxString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Each address first succeeds with the right password, so the later failure is due to the
        // password alone.
        EXPECT_TRUE(Create(c.address)->Upload(local, "a.dat"));
        // The HTTP case has no arrived path, so the file checks are skipped for it.
        if (!c.arrived.empty()) {
            ASSERT_TRUE(wxRemoveFile(c.arrived));
        }
        EXPECT_FALSE(Create(c.address, "falsch")->Upload(local, "a.dat"));
        if (!c.arrived.empty()) {
            EXPECT_FALSE(wxFileName::FileExists(c.arrived));
        }
    }
}

TEST_F(CurlFileUploadTest, AMissingLocalFileFailsBeforeAnyTraffic)
{
    UploadServers servers;
    ASSERT_TRUE(servers.AreRunning());
    auto& [ftp, ssh, web] = servers;
    // The SSH log's size is taken first, so the search below looks only at what the uploads added.
    const size_t sshLog = ssh.GetLog().size();
    for (const wxString& address : {ftp.Url(""), ssh.Url("sftp", ""), web.Url("upload")}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(Create(address)->Upload(m_folder.Path("fehlt.dat"), "fehlt.dat"));
    }
    EXPECT_EQ(ftp.GetLog().find("<- USER"), std::string::npos);
    EXPECT_EQ(ssh.GetLog().find("Connection from", sshLog), std::string::npos);
    EXPECT_EQ(web.GetLog(), "");
}

TEST_F(CurlFileUploadTest, HttpPutsToTheAddressPlusTheRemoteName)
{
    WebServer web;
    ASSERT_TRUE(web.IsRunning());
    const wxString local = WriteLocal("a.dat", "Inhalt");
    EXPECT_TRUE(Create(web.Url("upload"))->Upload(local, "lv-0.dat"));
    EXPECT_EQ(ReadWholeFile(web.UploadPath("lv-0.dat")), "Inhalt");
    // The PUT target is the address path, a slash and the remote name.
    EXPECT_NE(web.GetLog().find("\"method\": \"PUT\", \"target\": \"/upload/lv-0.dat\""), std::string::npos);
    // Redirects, refused authentication and server errors all make Upload return false.
    for (const char* status : {"status/302", "status/401", "status/500"}) {
        SCOPED_TRACE(status);
        EXPECT_FALSE(Create(web.Url(status))->Upload(local, "x"));
    }
}

TEST_F(CurlFileUploadTest, TheTimeoutEndsAConnectionThatHangs)
{
    SilentListener listener;
    ASSERT_NE(listener.GetPort(), 0);
    const wxString local = WriteLocal("a.dat", "Inhalt");
    for (const char* scheme : {"ftp", "sftp", "http"}) {
        SCOPED_TRACE(scheme);
        auto upload = Create(wxString::Format("%s://127.0.0.1:%d/auftraege", scheme, listener.GetPort()));
        upload->SetTimeout(1);
        wxStopWatch watch;
        EXPECT_FALSE(upload->Upload(local, "a.dat"));
        // A loop of three schemes, each failing within 10 seconds, shows SetTimeout(1) ends the
        // connection attempt for every kind.
        EXPECT_LT(watch.Time(), 10000); // connecting would hang for minutes
    }
}

TEST_F(CurlFileUploadTest, TlsPeersAreVerified)
{
    FtpServer ftps(true);
    WebServer https(true);
    ASSERT_TRUE(ftps.IsRunning() && https.IsRunning());
    const wxString local = WriteLocal("a.dat", "Inhalt");
    // FTPS is checked with the login, which runs over TLS from the first byte.
    auto Check = [&] { return Create(ftps.Url(""))->CheckConnection(); };
    auto Put = [&] { return Create(https.HttpsUrl("upload"))->Upload(local, "a.dat"); };
    // Before any CA file both fail; the missing HTTPS file and the absent USER line show nothing
    // passed the handshake.
    EXPECT_FALSE(Check());
    EXPECT_FALSE(Put());
    EXPECT_FALSE(wxFileName::FileExists(https.UploadPath("a.dat")));
    EXPECT_EQ(ftps.GetLog().find("<- USER"), std::string::npos);

    // Put runs while the HTTPS server's CA is set and Check only after the FTPS server's CA is
    // set.
    SetNetworkCAFile(https.GetCAFile());
    EXPECT_TRUE(Put());
    EXPECT_EQ(ReadWholeFile(https.UploadPath("a.dat")), "Inhalt");
    SetNetworkCAFile(ftps.GetCAFile());
    EXPECT_TRUE(Check());
    EXPECT_NE(ftps.GetLog().find("<- PASS"), std::string::npos);
}

TEST_F(CurlFileUploadTest, OnlyTheHttpKindTakesTheProxy)
{
    TinyProxy proxy;
    WebServer web;
    FtpServer ftp;
    ASSERT_TRUE(proxy.IsRunning() && web.IsRunning() && ftp.IsRunning());
    const wxString local = WriteLocal("a.dat", "Inhalt");
    auto http = Create(web.Url("upload"));
    http->SetProxy(proxy.GetAddress());
    EXPECT_TRUE(http->Upload(local, "a.dat"));
    EXPECT_NE(proxy.GetLog().find("/upload/a.dat"), std::string::npos);
    auto ftpUpload = Create(ftp.Url(""));
    // A proxy at port 1 would make the FTP upload fail, so its success shows the FTP kind ignores
    // the proxy.
    ftpUpload->SetProxy("127.0.0.1:1"); // nobody there: it would fail if used
    EXPECT_TRUE(ftpUpload->Upload(local, "a.dat"));
}

// Passwords must not show up in any log, message or file the program writes,
// neither when an upload succeeds nor when it fails.
TEST_F(CurlFileUploadTest, PasswordsAppearInNoLogOrFile)
{
    UploadServers servers;
    ASSERT_TRUE(servers.AreRunning());
    auto& [ftp, ssh, web] = servers;
    const wxString local = WriteLocal("a.dat", "Inhalt");
    const std::string secret = "Geheimwort-4711";

    // Everything the toolkit logs, at its most verbose, and the process's standard error.
    wxLogBuffer* buffer = new wxLogBuffer;
    // The buffer becomes the active log target; the previous target is kept so the buffer can be
    // swapped out and deleted at the end.
    wxLog* previous = wxLog::SetActiveTarget(buffer);
    wxLog::EnableLogging(true);
    wxLog::SetVerbose(true);
    wxLog::SetLogLevel(wxLOG_Max);
    const wxString errors = m_folder.Path("stderr.txt");
    // Standard error is saved with dup and pointed at a file, so anything written there during the
    // uploads can be searched afterwards.
    const int savedError = ::dup(2);
    const int errorFile = ::open(errors.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errorFile, 2);

    for (const wxString& address :
         {ftp.Url(""), ssh.Url("sftp", ""), web.Url("upload"), web.Url("auth/x/y")}) {
        // The right password and a wrong one that still contains the secret, so success and
        // failure paths are both checked for leaks.
        for (const std::string& password : {secret, secret + "x"}) {
            auto upload = Create(address, password);
            // Results are ignored here: only what gets written to logs and files matters.
            upload->CheckConnection();
            upload->Upload(local, "a.dat");
        }
    }

    ::fflush(stderr);
    ::dup2(savedError, 2);
    ::close(savedError);
    ::close(errorFile);
    wxLog::SetVerbose(false);
    // Read before the target is swapped back, since the returned buffer is deleted on the next
    // line.
    const std::string logged = buffer->GetBuffer().utf8_string();
    delete wxLog::SetActiveTarget(previous);

    EXPECT_EQ(logged.find(secret), std::string::npos) << logged;
    EXPECT_EQ(ReadWholeFile(errors).find(secret), std::string::npos);
    // The known_hosts file in the test folder, written during the SSH uploads, must not hold the
    // secret either.
    EXPECT_EQ(ReadWholeFile(m_folder.Path("known_hosts")).find(secret), std::string::npos);
    EXPECT_NE(ReadWholeFile(m_folder.Path("known_hosts")), ""); // the SSH server was reached
}
