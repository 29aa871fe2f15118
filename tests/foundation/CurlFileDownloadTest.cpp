/*
 * Checks downloads made through CreateFileDownload and CurlFileDownload against a local WebServer:
 * status handling, allowed schemes, a target that cannot be written, path escaping, timeouts,
 * certificate checks and proxies. Each test's network layer is set up and cleaned up by the
 * fixture, and TearDown also clears any CA file a test set, so trust settings never carry into the
 * next test. Members are built in declaration order, so the NoSystemProxy member exists before the
 * server and the temporary folder are made.
 */
#include "foundation/CurlFileDownload.h"

#include "foundation/Network.h"
#include "foundation/URL.h"

#include "platform/NetworkCAFile.h"

#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TinyProxy.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <memory>

namespace {
class CurlFileDownloadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitNetwork();
        // A fatal failure in SetUp skips the test body, so a server that did not start is reported
        // here and not as a download failure.
        ASSERT_TRUE(m_server.IsRunning());
    }
    void TearDown() override
    {
        SetNetworkCAFile(wxString());
        CleanupNetwork();
    }

    std::unique_ptr<FileDownload> Create(const wxString& address)
    {
        // The raw pointer from the factory is owned here, so each download is deleted at the end
        // of its loop iteration or test.
        return std::unique_ptr<FileDownload>(CreateFileDownload(URL(address), "", ""));
    }

    // With tinyproxy as the system's proxy, a download made by
    // CreateFileDownload arrives and shows in the proxy's log.
    bool DownloadsThroughTheSystemProxy()
    {
        TinyProxy proxy;
        // The variable is set only for this scope; the caller runs this in a fresh process, so the
        // system proxy is looked up with it in place.
        ScopedEnvironmentVariable variable("http_proxy", "http://" + proxy.GetAddress().utf8_string() + "/");
        // Returns false instead of asserting, because only the boolean result comes back from the
        // fresh process.
        if (!proxy.IsRunning() || !m_server.WriteFile("system.txt", "ueber den Systemproxy"))
            return false;
        auto download = Create(m_server.Url("files/system.txt"));
        // All three must hold: Download returns true, the file holds the exact body, and the
        // proxy's log names the path, which shows the request went through the proxy.
        return download->Download(m_folder.Path("system.txt"))
               && ReadWholeFile(m_folder.Path("system.txt")) == "ueber den Systemproxy"
               && proxy.GetLog().find("/files/system.txt") != std::string::npos;
    }

    NoSystemProxy m_noSystemProxy;
    WebServer m_server;
    TempDir m_folder;
};
}

TEST_F(CurlFileDownloadTest, DownloadWritesTheFileAndSucceedsOnlyFor2xx)
{
    // A 123457-byte body from WebServer::Pattern, compared byte for byte after each successful
    // download.
    const std::string content = WebServer::Pattern(123457);
    ASSERT_TRUE(m_server.WriteFile("preise.xml", content));
    struct Case
    {
        const char* path;
        bool ok;
        std::string file;
    };
    // Only the 2xx case succeeds; for 404, 500 and 302 Download returns false, the file still
    // holds the server's error body, and the redirect is not followed.
    const Case cases[] = {
        {"files/preise.xml", true, content},
        {"files/fehlt.xml", false, "Datei nicht gefunden: fehlt.xml\n"}, // the error body stays
        {"status/500", false, "Status 500\n"},
        {"status/302", false, "Status 302\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const wxString local = m_folder.Path("ziel.dat");
        // An existing longer file is truncated first.
        ASSERT_TRUE(wxFile(local, wxFile::write).Write(wxString('x', 200000)));
        auto download = Create(m_server.Url(c.path));
        EXPECT_EQ(download->Download(local), c.ok);
        // EXPECT_TRUE on == keeps a failure from printing both large strings.
        EXPECT_TRUE(ReadWholeFile(local) == c.file);
    }
}

// Download addresses come from the tenant's servers (template packages and
// previews): only http and https are fetched, never a local file or another
// protocol.
TEST_F(CurlFileDownloadTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    const std::string secret = "geheimer Inhalt\n";
    const wxString secretPath = m_folder.Path("geheim.txt");
    ASSERT_TRUE(wxFile(secretPath, wxFile::write).Write(secret));
    // Both spellings of the file scheme point at the real file written above, so any fetch would
    // show its content in ziel.dat; every address must fail and leave the target empty.
    const wxString addresses[] = {
        "file://" + secretPath,
        "FILE://" + secretPath,
        "ftp://127.0.0.1:1/geheim.txt",
        "dict://127.0.0.1:1/d:geheim",
        "gopher://127.0.0.1:1/geheim",
    };
    for (const wxString& address : addresses) {
        SCOPED_TRACE(address);
        const wxString local = m_folder.Path("ziel.dat");
        CurlFileDownload download(address, "", "");
        EXPECT_FALSE(download.Download(local));
        EXPECT_EQ(ReadWholeFile(local), "");
    }
}

TEST_F(CurlFileDownloadTest, AFileThatCannotBeWrittenFailsWithoutAnyRequest)
{
    auto download = Create(m_server.Url("bytes/10"));
    // The folder "fehlt" does not exist, so the target cannot be opened; an empty server log shows
    // Download failed before sending any request.
    EXPECT_FALSE(download->Download(m_folder.Path("fehlt/ziel.dat")));
    EXPECT_EQ(m_server.GetLog(), "");
}

TEST_F(CurlFileDownloadTest, AFullDiskFailsTheDownload)
{
    // The server answers 200 with a body, so only the failed writes to /dev/full can make Download
    // return false.
    auto download = Create(m_server.Url("bytes/300000"));
    EXPECT_FALSE(download->Download("/dev/full")); // every write ends with "no space left"
}

TEST_F(CurlFileDownloadTest, TheAddressIsSentEscaped)
{
    ASSERT_TRUE(m_server.WriteFile(wxString::FromUTF8("Bild 1\xC3\xA4.txt"), "Inhalt"));
    URL url(m_server.Url("files"));
    // The name is appended unescaped, with a space and a non-ASCII letter; the log check below
    // shows the request path arrived percent-encoded as UTF-8 bytes.
    url.SetPath(url.GetPath() + wxString::FromUTF8("/Bild 1\xC3\xA4.txt"));
    std::unique_ptr<FileDownload> download(CreateFileDownload(url, "", ""));
    EXPECT_TRUE(download->Download(m_folder.Path("bild.txt")));
    EXPECT_EQ(ReadWholeFile(m_folder.Path("bild.txt")), "Inhalt");
    EXPECT_NE(m_server.GetLog().find("/files/Bild%201%C3%A4.txt"), std::string::npos);
}

TEST_F(CurlFileDownloadTest, TimeoutEndsADownloadWhileNothingArrives)
{
    auto download = Create(m_server.Url("stall?seconds=30"));
    // With one second of silence allowed, the 10-second bound below shows SetTimeout ended the
    // transfer and not the server.
    download->SetTimeout(1);
    wxStopWatch watch;
    EXPECT_FALSE(download->Download(m_folder.Path("ziel.dat")));
    EXPECT_LT(watch.Time(), 10000); // the server would stall for 30 s
}

TEST_F(CurlFileDownloadTest, HttpsIsRefusedUnlessTheCertificateChecksOut)
{
    WebServer secure(true);
    ASSERT_TRUE(secure.IsRunning());
    ASSERT_TRUE(secure.WriteFile("preise.xml", "<PriceList/>"));
    const wxString local = m_folder.Path("preise.xml");

    auto unknown = Create(secure.HttpsUrl("files/preise.xml"));
    // No CA file is set yet, so the test server's certificate cannot be verified and the download
    // fails.
    EXPECT_FALSE(unknown->Download(local));

    // The second download is created after this and checked against the server's CA; TearDown
    // clears it again.
    SetNetworkCAFile(secure.GetCAFile());
    auto trusted = Create(secure.HttpsUrl("files/preise.xml"));
    EXPECT_TRUE(trusted->Download(local));
    EXPECT_EQ(ReadWholeFile(local), "<PriceList/>");
}

TEST_F(CurlFileDownloadTest, ProxyTextSetsHostAndPort)
{
    TinyProxy proxy;
    ASSERT_TRUE(proxy.IsRunning());
    ASSERT_TRUE(m_server.WriteFile("proxy.txt", "durch den Proxy"));
    struct Case
    {
        wxString proxy;
        bool ok;
        bool proxied;
    };
    const Case cases[] = {
        {proxy.GetAddress(), true, true},
        {proxy.GetAddress() + "abc", true, true}, // the port's leading digits
        {"", true, false},                        // nothing changes: a direct request
        {"127.0.0.1", false, false},              // host only: libcurl's default port 1080, where nobody listens
        {"127.0.0.1:", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proxy);
        // Counting before each case lets each case see only whether its own request passed through
        // the proxy.
        const size_t before = CountOccurrences(proxy.GetLog(), "/files/proxy.txt");
        CurlFileDownload download(m_server.Url("files/proxy.txt"), "", "");
        download.SetProxy(c.proxy);
        EXPECT_EQ(download.Download(m_folder.Path("ziel.txt")), c.ok);
        EXPECT_EQ(CountOccurrences(proxy.GetLog(), "/files/proxy.txt") > before, c.proxied);
    }
    EXPECT_NE(m_server.GetLog().find("tinyproxy"), std::string::npos); // its Via header
}

// The system proxy is looked up once per process: this runs in a fresh one.
TEST_F(CurlFileDownloadTest, CreateFileDownloadGoesThroughTheSystemProxy)
{
    // The fresh process makes the system proxy lookup happen after DownloadsThroughTheSystemProxy
    // has set http_proxy.
    EXPECT_IN_FRESH_PROCESS(DownloadsThroughTheSystemProxy());
}
