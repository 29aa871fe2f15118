/*
 * Uploads by sftp and scp through wxCurlSFTP to a local test SSH server and checks how host keys
 * are recorded and verified. Before every test the fixture points SshKnownHosts at a known_hosts
 * file in a temp folder and clears it afterwards. It also creates the auftraege folder that every
 * upload targets. Upload builds a wxCurlSFTP for the scheme, applies an optional fingerprint pin,
 * sends a string and keeps the error text, while Arrived and Exists inspect the server's file tree
 * directly.
 */
#include "platform/SshKnownHosts.h"
#include "platform/wxCurlSFTP.h"
#include "platform/wxCurlUploadEvent.h"

#include "KitTest.h"

#include "support/PendingEvents.h"
#include "support/RunTool.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SshServer.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <fstream>
#include <vector>

namespace {
// The key of some other server.
const char* const kOtherKey =
    "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIIG+qDGBCEqP+Wdd0Kvq0m+zDUhvD8XM5SYSJzhDhbC8";

class wxCurlSFTPTest : public KitTest<SshServer>
{
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // From here on, uploads in the test record and check host keys in this temp file.
        SshKnownHosts::SetFile(m_knownHosts);
        ASSERT_TRUE(wxFileName::Mkdir(m_server.FilePath("auftraege")));
    }
    void TearDown() override
    {
        // Clearing the override returns SshKnownHosts to its default file for later tests.
        SshKnownHosts::SetFile(wxString());
        KitTest::TearDown();
    }

    bool Upload(const wxString& scheme, const wxString& remoteName, const std::string& content,
                const wxString& pin = wxString(), const wxString& password = SshServer::GetPassword())
    {
        wxCurlSFTP sftp(m_server.Url(scheme, "auftraege/"), SshServer::GetUser(), password);
        // An empty pin leaves host verification to the known_hosts file.
        sftp.SetHostKeyFingerprint(pin);
        wxMemoryInputStream stream(content.data(), content.size());
        const bool ok = sftp.Upload(stream, remoteName);
        // Kept for the tests' failure messages, because sftp is destroyed on return.
        m_lastError = sftp.GetErrorString();
        return ok;
    }
    bool Arrived(const wxString& remoteName, const std::string& content)
    {
        return ReadWholeFile(m_server.FilePath("auftraege/" + remoteName)) == content;
    }
    bool Exists(const wxString& remoteName)
    {
        return wxFileName::FileExists(m_server.FilePath("auftraege/" + remoteName));
    }
    std::string ServerKey() const { return m_server.GetHostPublicKey(); }
    std::string HostName() const { return "[127.0.0.1]:" + std::to_string(m_server.GetPort()); }

    TempDir m_folder;
    // Valid because m_folder is declared, and so initialised, before this member.
    wxString m_knownHosts = m_folder.Path("known_hosts");
    wxString m_lastError;
};
}

TEST_F(wxCurlSFTPTest, UploadsBySftpAndScpByteForByte)
{
    // CR LF, LF and LF CR at the start make any line-ending translation change the bytes.
    const std::string content = "a\r\nb\n\rc" + WebServer::Pattern(300000);
    for (const char* scheme : {"sftp", "scp"}) {
        SCOPED_TRACE(scheme);
        const wxString name = wxString(scheme) + "-0.dat";
        EXPECT_TRUE(Upload(scheme, name, content)) << m_lastError;
        EXPECT_TRUE(Arrived(name, content));
    }
}

TEST_F(wxCurlSFTPTest, AWrongPasswordFailsAndSendsNothing)
{
    for (const char* scheme : {"sftp", "scp"}) {
        SCOPED_TRACE(scheme);
        // No pin and a wrong password: Upload must fail and no file may appear.
        EXPECT_FALSE(Upload(scheme, "x.dat", "Inhalt", wxString(), "falsch"));
        EXPECT_FALSE(Exists("x.dat"));
    }
}

TEST_F(wxCurlSFTPTest, RecordsANewHostOnceInOpenSshFormWithMode0600)
{
    ASSERT_FALSE(wxFileName::FileExists(m_knownHosts));
    ASSERT_TRUE(Upload("sftp", "a.dat", "eins")) << m_lastError;
    // The scp upload finds the entry the sftp upload wrote and adds no second line.
    ASSERT_TRUE(Upload("scp", "b.dat", "zwei")) << m_lastError;
    // One entry, naming the host with its port, holding the server's own key.
    EXPECT_EQ(ReadWholeFile(m_knownHosts), HostName() + " " + ServerKey() + "\n");
    struct stat info = {};
    ASSERT_EQ(::stat(m_knownHosts.fn_str(), &info), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // OpenSSH reads the entry as the key of this host and port.
    std::string found;
    // ssh-keygen -F exits with 0 only when it finds the host in the file.
    EXPECT_EQ(RunTool({"ssh-keygen", "-F", HostName(), "-f", m_knownHosts.utf8_string()}, {}, &found), 0);
}

TEST_F(wxCurlSFTPTest, AReplacedHostKeyIsRefusedAndNoFileArrives)
{
    ASSERT_TRUE(Upload("sftp", "vorher.dat", "vorher")) << m_lastError;
    // The entry from the first upload, compared after each refused key.
    const std::string recorded = ReadWholeFile(m_knownHosts);
    struct Case
    {
        const char* keyType;
        const char* note;
    };
    for (const Case& c : {Case{"ed25519", "same type, other key"}, Case{"ecdsa", "other key type"}}) {
        SCOPED_TRACE(c.note);
        // A new key of the same type and a key of another type both count as a change for the
        // recorded host.
        ASSERT_TRUE(m_server.ReplaceHostKey(c.keyType));
        for (const char* scheme : {"sftp", "scp"}) {
            SCOPED_TRACE(scheme);
            EXPECT_FALSE(Upload(scheme, "nachher.dat", "nachher"));
            EXPECT_FALSE(Exists("nachher.dat"));
        }
        // The recorded key stays as it was: nothing is replaced or added.
        EXPECT_EQ(ReadWholeFile(m_knownHosts), recorded);
    }
}

TEST_F(wxCurlSFTPTest, APinnedFingerprintDecidesAndTheKnownHostsAreNotConsulted)
{
    const std::string pin = m_server.GetHostKeyFingerprint();
    ASSERT_FALSE(pin.empty());
    // A recorded key of another server for this host and port does not matter with a pin.
    {
        std::ofstream other(m_knownHosts.fn_str());
        other << HostName() << " " << kOtherKey << "\n";
    }
    struct Case
    {
        wxString pin;
        bool ok;
    };
    const Case cases[] = {
        {pin, true},
        {"SHA256:" + pin, true},                                // as ssh-keygen -l shows it
        {pin + "=", true},                                      // with base64 padding
        {"  " + pin + "\n", true},                              // blanks around it
        {"47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU", false}, // the digest of nothing
        {pin.substr(0, pin.size() - 1), false},
    };
    // Each case uses its own file name, so Exists sees only that case's result.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pin);
        const wxString name = wxString::Format("pin-%d.dat", n++);
        EXPECT_EQ(Upload("sftp", name, "Inhalt", c.pin), c.ok) << m_lastError;
        EXPECT_EQ(Exists(name), c.ok);
    }
}

TEST_F(wxCurlSFTPTest, AHostSeenOnAnotherPortIsNewHere)
{
    {
        std::ofstream other(m_knownHosts.fn_str());
        other << "[127.0.0.1]:1 " << kOtherKey << "\n";
    }
    EXPECT_TRUE(Upload("sftp", "a.dat", "Inhalt")) << m_lastError;
    // The port 1 entry does not match this server's port, so the key is accepted as new and added.
    // find is used because the port 1 line stays in the file.
    EXPECT_NE(ReadWholeFile(m_knownHosts).find(HostName() + " " + ServerKey()), std::string::npos);
}

// The same per-user folder as the preferences: an absolute XDG_CONFIG_HOME,
// else ~/.config (a relative value is ignored).
TEST_F(wxCurlSFTPTest, TheDefaultKnownHostsFileLiesInThePerUserFolder)
{
    struct Case {
        std::string configHome;
        const char* folder;
    };
    const Case cases[] = {
        {m_folder.Path("config").utf8_string(), "config/lorvanta"},
        {"relative/config", "home/.config/lorvanta"},
    };
    // With no override, Upload uses the default location derived from HOME and XDG_CONFIG_HOME.
    SshKnownHosts::SetFile(wxString());
    ScopedEnvironmentVariable home("HOME", m_folder.Path("home").utf8_string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configHome);
        ScopedEnvironmentVariable configHome("XDG_CONFIG_HOME", c.configHome);
        ASSERT_TRUE(Upload("sftp", "a.dat", "Inhalt")) << m_lastError;
        const wxString folder = m_folder.Path(c.folder);
        struct stat info = {};
        ASSERT_EQ(::stat(folder.fn_str(), &info), 0);
        // The created folder is open to its owner only.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(ReadWholeFile(folder + "/known_hosts"), HostName() + " " + ServerKey() + "\n");
    }
    // The relative XDG_CONFIG_HOME was ignored, so nothing was created under the working
    // directory.
    EXPECT_FALSE(wxDirExists("relative"));
}

TEST_F(wxCurlSFTPTest, UploadQueuesUploadEventsEndingAtTheSize)
{
    wxEvtHandler handler;
    std::vector<std::pair<double, double>> uploads;
    handler.Bind(wxCURL_UPLOAD_EVENT, [&uploads](wxCurlUploadEvent& event) {
        uploads.emplace_back(event.GetTransferredBytes(), event.GetTotalBytes());
    });
    wxCurlSFTP sftp(m_server.Url("sftp", "auftraege/"), SshServer::GetUser(), SshServer::GetPassword(),
                    &handler, wxID_ANY, wxCURL_SEND_PROGRESS_EVENTS);
    const std::string content = WebServer::Pattern(400000);
    wxMemoryInputStream stream(content.data(), content.size());
    ASSERT_TRUE(sftp.Upload(stream, "x-0.dat")) << sftp.GetErrorString();
    // Events are queued during Upload and reach the vector only here.
    DispatchPendingEvents();
    ASSERT_FALSE(uploads.empty());
    // The last event reports the full 400000 bytes as both transferred and total.
    EXPECT_EQ(uploads.back(), std::make_pair(400000.0, 400000.0));
}
