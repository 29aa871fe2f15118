/*
 * Exercises wxCurlHTTP against a local test web server for GET, PUT, multipart POST, HTTP
 * authentication, kept libcurl options, aborting and HTTPS peer verification. Each test builds a
 * fresh wxCurlHTTP on a server URL, optionally with credentials, an event handler, an id and
 * flags. It runs one or more transfers and then inspects the returned flag, the response code, the
 * body written to a memory stream and the server's cumulative request log. Progress and begin/end
 * events are queued to the EventLog handler and reach its vectors only after
 * DispatchPendingEvents, so every check on them must follow that call.
 */
#include "platform/NetworkCAFile.h"
#include "platform/wxCurlDownloadEvent.h"
#include "platform/wxCurlHTTP.h"
#include "platform/wxCurlPerformEvent.h"
#include "platform/wxCurlUploadEvent.h"

#include "KitTest.h"

#include "support/PendingEvents.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <thread>
#include <vector>

namespace {
// Copies all bytes written so far into a string. An empty stream gives an empty string.
std::string Written(const wxMemoryOutputStream& stream)
{
    std::string bytes(stream.GetSize(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Collects what the kit queued to its handler.
struct EventLog
{
    wxEvtHandler handler;
    std::vector<std::pair<double, double>> downloads; // (transferred, total)
    std::vector<std::pair<double, double>> uploads;
    // Begin and end events are kept in arrival order, so with both flags set index 0 is the begin
    // event and index 1 the end event.
    std::vector<wxCurlPerformEvent> performs;

    // Each binding appends to its own vector, so the vectors fill only while queued events are
    // dispatched on this thread.
    EventLog()
    {
        handler.Bind(wxCURL_DOWNLOAD_EVENT, [this](wxCurlDownloadEvent& event) {
            downloads.emplace_back(event.GetTransferredBytes(), event.GetTotalBytes());
        });
        handler.Bind(wxCURL_UPLOAD_EVENT, [this](wxCurlUploadEvent& event) {
            uploads.emplace_back(event.GetTransferredBytes(), event.GetTotalBytes());
        });
        handler.Bind(wxCURL_BEGIN_PERFORM_EVENT, [this](wxCurlPerformEvent& event) { performs.push_back(event); });
        handler.Bind(wxCURL_END_PERFORM_EVENT, [this](wxCurlPerformEvent& event) { performs.push_back(event); });
    }
};

// An input stream that cannot tell its size.
class UnknownSizeStream : public wxInputStream
{
protected:
    // Any read ends the stream at once and returns zero bytes, so nothing could be sent from it.
    size_t OnSysRead(void*, size_t) override
    {
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }
};

using wxCurlHTTPTest = KitTest<WebServer>;
}

TEST_F(wxCurlHTTPTest, GetWritesTheBodyAndSucceedsOnlyFor2xx)
{
    ASSERT_TRUE(m_server.WriteFile("hallo.txt", "Hallo Welt\n"));
    struct Case
    {
        const char* path;
        bool ok;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"files/hallo.txt", true, 200, "Hallo Welt\n"},
        {"files/fehlt.txt", false, 404, "Datei nicht gefunden: fehlt.txt\n"},
        {"status/201", true, 201, "Status 201\n"},
        {"status/302", false, 302, "Status 302\n"}, // not followed
        {"status/500", false, 500, "Status 500\n"},
    };
    // A new object per case keeps response codes and bodies from carrying over. The rows for 404
    // and 500 show that the body is written even when Get reports failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        wxCurlHTTP http(m_server.Url(c.path));
        wxMemoryOutputStream body;
        EXPECT_EQ(http.Get(body), c.ok);
        EXPECT_EQ(http.GetResponseCode(), c.status);
        EXPECT_EQ(Written(body), c.body);
    }
}

TEST_F(wxCurlHTTPTest, GetAppendsTheRelativeAddressAndStreamsLargeBodiesExactly)
{
    wxCurlHTTP http(m_server.Url("bytes/"));
    wxMemoryOutputStream body;
    // The second argument is appended to the base URL, giving bytes/3000017, so the body arrives
    // over many write callbacks.
    ASSERT_TRUE(http.Get(body, "3000017"));
    // Compared with == inside EXPECT_TRUE so that a failure does not print two multi-megabyte
    // strings.
    EXPECT_TRUE(Written(body) == WebServer::Pattern(3000017));
}

TEST_F(wxCurlHTTPTest, SendsTheAddressAsAsciiWithUnderscoresForOtherCharacters)
{
    ASSERT_TRUE(m_server.WriteFile("bild_.txt", "x"));
    // The URL carries a UTF-8 ä. Success shows the request went to bild_.txt, the only file the
    // server has under that stem.
    wxCurlHTTP http(m_server.Url(wxString::FromUTF8("files/bild\xC3\xA4.txt")));
    wxMemoryOutputStream body;
    EXPECT_TRUE(http.Get(body));
    EXPECT_NE(m_server.GetLog().find("\"path\": \"/files/bild_.txt\""), std::string::npos);
}

TEST_F(wxCurlHTTPTest, QueuesTheEventsTheFlagsAskFor)
{
    struct Case
    {
        long flags;
        bool progress;
        bool beginEnd;
    };
    // All four combinations of the two flags.
    for (const Case c : {Case{0, false, false}, Case{wxCURL_SEND_PROGRESS_EVENTS, true, false},
                         Case{wxCURL_SEND_BEGINEND_EVENTS, false, true},
                         Case{wxCURL_SEND_PROGRESS_EVENTS | wxCURL_SEND_BEGINEND_EVENTS, true, true}}) {
        SCOPED_TRACE(c.flags);
        EventLog log;
        // 7 is the id that the end event must carry back.
        wxCurlHTTP http(m_server.Url("bytes/500000"), "", "", &log.handler, 7, c.flags);
        wxMemoryOutputStream body;
        ASSERT_TRUE(http.Get(body));
        // Queued, not handled on the transfer's thread.
        EXPECT_TRUE(log.downloads.empty() && log.performs.empty());
        DispatchPendingEvents();
        EXPECT_EQ(!log.downloads.empty(), c.progress);
        if (c.progress) {
            // The final progress event reports transferred equal to total, both 500000.
            EXPECT_EQ(log.downloads.back(), std::make_pair(500000.0, 500000.0));
            // The transferred count never goes down from one event to the next.
            for (size_t i = 1; i < log.downloads.size(); ++i)
                EXPECT_LE(log.downloads[i - 1].first, log.downloads[i].first);
        }
        // A GET queues no upload progress, even with the progress flag set.
        EXPECT_TRUE(log.uploads.empty());
        ASSERT_EQ(log.performs.size(), c.beginEnd ? 2u : 0u);
        if (c.beginEnd) {
            EXPECT_EQ(log.performs[0].GetEventType(), wxCURL_BEGIN_PERFORM_EVENT);
            EXPECT_EQ(log.performs[1].GetEventType(), wxCURL_END_PERFORM_EVENT);
            EXPECT_TRUE(log.performs[1].IsSuccessful());
            EXPECT_EQ(log.performs[1].GetResponseCode(), 200);
            EXPECT_EQ(log.performs[1].GetId(), 7);
            EXPECT_EQ(log.performs[1].GetURL(), m_server.Url("bytes/500000"));
        }
    }
}

TEST_F(wxCurlHTTPTest, ProgressEventsOfAFastTransferAreSpacedOut)
{
    EventLog log;
    // 200000000 bytes discarded to /dev/null make a fast transfer that would produce many progress
    // callbacks if they were not spaced out.
    wxCurlHTTP http(m_server.Url("bytes/200000000"), "", "", &log.handler, wxID_ANY, wxCURL_SEND_PROGRESS_EVENTS);
    wxFileOutputStream discard("/dev/null");
    wxStopWatch watch;
    ASSERT_TRUE(http.Get(discard));
    const long elapsed = watch.Time();
    DispatchPendingEvents();
    // At most one event per 50 ms, plus the first, the complete and the last.
    EXPECT_LE(static_cast<long>(log.downloads.size()), elapsed / 50 + 3);
    EXPECT_EQ(log.downloads.back(), std::make_pair(200000000.0, 200000000.0));
}

TEST_F(wxCurlHTTPTest, SendsCredentialsWithTheAuthenticationMethods)
{
    struct Case
    {
        const char* password;
        unsigned long methods;
        bool ok;
        size_t requests;
    };
    // Any method asks first without credentials; Basic sends them at once.
    const Case cases[] = {
        {"geheim", CURLAUTH_ANY, true, 2},
        {"geheim", CURLAUTH_BASIC, true, 1},
        {"falsch", CURLAUTH_BASIC, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.password << " " << c.methods);
        // The log is cumulative across cases, so each case counts only the requests to this path
        // made after this snapshot.
        const size_t before = CountOccurrences(m_server.GetLog(), "\"path\": \"/auth/kunde/geheim/\"");
        wxCurlHTTP http(m_server.Url("auth/kunde/geheim/"), "kunde", c.password);
        http.SetHttpAuth(c.methods);
        wxMemoryOutputStream body;
        EXPECT_EQ(http.Get(body), c.ok);
        EXPECT_EQ(CountOccurrences(m_server.GetLog(), "\"path\": \"/auth/kunde/geheim/\"") - before, c.requests);
    }
}

TEST_F(wxCurlHTTPTest, KeptOptionsApplyToEveryLaterRequestAndAreReplaced)
{
    wxCurlHTTP http(m_server.Url("bytes/10"));
    ASSERT_TRUE(http.SetOpt(CURLOPT_USERAGENT, "Erster/1"));
    // The second value replaces the first and stays set for both later Get calls, so Zweiter/2
    // appears twice and Erster/1 never.
    ASSERT_TRUE(http.SetOpt(CURLOPT_USERAGENT, "Zweiter/2"));
    wxMemoryOutputStream first, second;
    ASSERT_TRUE(http.Get(first));
    ASSERT_TRUE(http.Get(second));
    EXPECT_EQ(CountOccurrences(m_server.GetLog(), "\"User-Agent\": \"Zweiter/2\""), 2u);
    EXPECT_EQ(CountOccurrences(m_server.GetLog(), "Erster/1"), 0u);

    // A curl_off_t option: a body larger than the limit fails the request.
    ASSERT_TRUE(http.SetOpt(CURLOPT_MAXFILESIZE_LARGE, 5));
    wxMemoryOutputStream third;
    EXPECT_FALSE(http.Get(third));
    EXPECT_FALSE(http.SetOpt(CURLOPT_PROXYPORT, 70000)); // refused by libcurl, not kept
}

TEST_F(wxCurlHTTPTest, PutSendsTheStreamWithUploadEvents)
{
    const std::string content = WebServer::Pattern(300000);
    EventLog log;
    wxCurlHTTP http(m_server.Url("upload/"), "", "", &log.handler, wxID_ANY, wxCURL_SEND_PROGRESS_EVENTS);
    wxMemoryInputStream stream(content.data(), content.size());
    // Put appends daten.bin to the base URL. The server answers 201 for a created upload, and that
    // counts as success.
    ASSERT_TRUE(http.Put(stream, "daten.bin"));
    EXPECT_EQ(http.GetResponseCode(), 201);
    EXPECT_TRUE(ReadWholeFile(m_server.UploadPath("daten.bin")) == content);
    DispatchPendingEvents();
    ASSERT_FALSE(log.uploads.empty());
    EXPECT_EQ(log.uploads.back(), std::make_pair(300000.0, 300000.0));
    EXPECT_TRUE(log.downloads.empty());
}

TEST_F(wxCurlHTTPTest, UploadOfAStreamOfUnknownSizeFailsWithoutARequest)
{
    wxCurlHTTP http(m_server.Url("upload/"));
    UnknownSizeStream stream;
    EXPECT_FALSE(http.Put(stream, "nichts.bin"));
    // An empty log shows that Put gave up before contacting the server.
    EXPECT_EQ(m_server.GetLog(), "");
}

TEST_F(wxCurlHTTPTest, PostSendsTheMultipartFormAndKeepsTheAnswer)
{
    TempDir folder;
    const std::string content = WebServer::Pattern(70000);
    {
        wxFileOutputStream out(folder.Path("lokal.zip"));
        out.Write(content.data(), content.size());
    }
    wxCurlHTTP http(m_server.Url("upload/"));
    // GetForm hands out the libcurl mime handle, and parts added to it through the plain curl_mime
    // calls are sent by Post.
    curl_mimepart* part = curl_mime_addpart(http.GetForm());
    curl_mime_name(part, "file");
    // fn_str gives the path in the file system's encoding, and libcurl reads the file when the
    // form is sent.
    curl_mime_filedata(part, folder.Path("lokal.zip").fn_str());
    curl_mime_filename(part, "bestellung.zip");
    curl_mime_type(part, "application/octet-stream");
    ASSERT_TRUE(http.Post());
    EXPECT_EQ(http.GetResponseBody(), "field=file filename=bestellung.zip size=70000 type=application/octet-stream\n");
    EXPECT_TRUE(ReadWholeFile(m_server.UploadPath("bestellung.zip")) == content);

    // After ResetForm the next Post sends an empty form. The server's empty answer replaces the
    // earlier response body.
    http.ResetForm();
    ASSERT_TRUE(http.Post());
    EXPECT_EQ(http.GetResponseBody(), "");
}

TEST_F(wxCurlHTTPTest, AbortFlagEndsTheRequestAtTheNextProgressCallback)
{
    wxCurlHTTP http(m_server.Url("stall?seconds=30"));

    http.SetAbort(true);
    wxMemoryOutputStream before;
    EXPECT_FALSE(http.Get(before));
    EXPECT_EQ(m_server.GetLog(), ""); // set before the request: no traffic at all
    http.SetAbort(false);

    // A second thread sets the flag after 300 ms while Get waits on a response that would stall
    // for 30 seconds.
    std::thread aborter([&http] {
        wxMilliSleep(300);
        http.SetAbort(true);
    });
    wxStopWatch watch;
    wxMemoryOutputStream during;
    EXPECT_FALSE(http.Get(during));
    aborter.join();
    // libcurl calls the progress callback about once a second while nothing arrives.
    EXPECT_LT(watch.Time(), 5000);
    // A non-empty log shows that this request did reach the server before it ended.
    EXPECT_NE(m_server.GetLog(), "");
}

TEST_F(wxCurlHTTPTest, HttpsVerifiesThePeerAgainstTheSystemStoreAndTheExtraCAFile)
{
    // True starts a TLS server with its own CA file.
    WebServer secure(true);
    ASSERT_TRUE(secure.IsRunning());
    ASSERT_FALSE(secure.GetCAFile().empty());
    ASSERT_TRUE(secure.WriteFile("geheim.txt", "sicher\n"));
    struct Case
    {
        bool withCA;
        const char* host;
        bool ok;
    };
    for (const Case c : {Case{false, "127.0.0.1", false}, Case{true, "127.0.0.1", true},
                         Case{true, "localhost", true}, Case{false, "localhost", false}}) {
        SCOPED_TRACE(testing::Message() << c.withCA << " " << c.host);
        // The CA file setting is process-wide, so it is set before each object is built and
        // cleared after the loop for the tests that follow.
        SetNetworkCAFile(c.withCA ? secure.GetCAFile() : wxString());
        wxCurlHTTP http(secure.HttpsUrl("files/geheim.txt", c.host));
        wxMemoryOutputStream body;
        EXPECT_EQ(http.Get(body), c.ok) << http.GetErrorString();
        // A refused handshake leaves the body empty.
        EXPECT_EQ(Written(body), c.ok ? "sicher\n" : "");
    }
    SetNetworkCAFile(wxString());
}
