/*
 * Tests HTTP downloads from a local test web server. Each download runs on its own thread and
 * reports to a TransferRecorder as progress and finish events. The fixture initializes and cleans
 * up networking around each test, turns off the system proxy, and gives every download a target
 * file in a temporary folder. Tests compare the recorded events with the expected progress steps
 * and a finish carrying 1 on success or 0 on an error status, cancel or timeout. They also compare
 * the saved bytes with the server's pattern.
 */
#include "foundation/CurlFileDownload.h"

#include "foundation/Network.h"
#include "foundation/URL.h"

#include "support/NoNewThreads.h"
#include "support/NoSystemProxy.h"
#include "support/SilentListener.h"
#include "support/TempDir.h"
#include "support/TransferRecorder.h"
#include "support/WaitForEvents.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/stopwatch.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
class CurlFileDownloadGuiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitNetwork();
        ASSERT_TRUE(m_server.IsRunning());
    }
    void TearDown() override { CleanupNetwork(); }

    std::unique_ptr<FileDownload> Create(const wxString& path)
    {
        return std::unique_ptr<FileDownload>(CreateFileDownload(URL(m_server.Url(path)), "", ""));
    }
    bool Start(FileDownload& download, unsigned long scale = 100, int progressType = TestProgressEvent,
               int finishType = TestFinishEvent)
    {
        // scale is the value progress reaches at the end, and a progress type of 0 asks for no
        // progress events.
        return download.StartDownload(m_local, &m_recorder, finishType, progressType, scale);
    }

    NoSystemProxy m_noSystemProxy;
    WebServer m_server;
    TempDir m_folder;
    // Members initialize in declaration order, so m_folder exists before this path is built.
    // Moving it above m_folder would use an unconstructed TempDir.
    wxString m_local = m_folder.Path("ziel.dat");
    TransferRecorder m_recorder;
};
}

TEST_F(CurlFileDownloadGuiTest, SlowAnswerReportsQuartersThenExactlyOneFinish)
{
    auto download = Create("slow/datei?pause=0.25");
    ASSERT_TRUE(Start(*download));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    // With scale 100 the answer yields exactly four progress steps, then a single finish.
    EXPECT_EQ(m_recorder.events,
              (std::vector<Received>{Progress(25), Progress(50), Progress(75), Progress(100), Finish(1)}));
    // Stop returns true once the download has finished.
    EXPECT_TRUE(download->Stop());
    EXPECT_TRUE(ReadWholeFile(m_local) == WebServer::Pattern(1000));
}

TEST_F(CurlFileDownloadGuiTest, ProgressGrowsStrictlyAndEndsAtTheScaleBeforeTheFinish)
{
    for (unsigned long scale : {100ul, 1000ul}) {
        SCOPED_TRACE(scale);
        m_recorder.events.clear();
        auto download = Create("bytes/30000000");
        ASSERT_TRUE(Start(*download, scale));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        download->Stop();
        EXPECT_TRUE(m_recorder.SucceededWithProgressTo(scale));
        EXPECT_TRUE(ReadWholeFile(m_local) == WebServer::Pattern(30000000));
    }
}

TEST_F(CurlFileDownloadGuiTest, FinishWithoutProgressWhenNoLengthOrNoProgressType)
{
    struct Case
    {
        const char* path;
        int progressType;
        size_t size;
    };
    for (const Case c : {Case{"chunked/datei?size=300000", TestProgressEvent, 300000},
                         Case{"slow/datei?pause=0.05", 0, 1000}}) {
        SCOPED_TRACE(c.path);
        m_recorder.events.clear();
        auto download = Create(c.path);
        ASSERT_TRUE(Start(*download, 100, c.progressType));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events, std::vector<Received>{Finish(1)});
        EXPECT_TRUE(ReadWholeFile(m_local) == WebServer::Pattern(c.size));
    }
}

TEST_F(CurlFileDownloadGuiTest, ErrorStatusFinishesWithZeroAndKeepsTheBody)
{
    auto download = Create("files/fehlt.xml");
    ASSERT_TRUE(Start(*download));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    // An error status finishes with 0, and the error body is still saved to the local file.
    EXPECT_EQ(m_recorder.events.back(), Finish(0));
    EXPECT_EQ(m_recorder.Finishes(), 1u);
    EXPECT_EQ(ReadWholeFile(m_local), "Datei nicht gefunden: fehlt.xml\n");
}

TEST_F(CurlFileDownloadGuiTest, CancelReturnsPromptlyAndTheFinishCarriesZero)
{
    SilentListener listener;
    ASSERT_NE(listener.GetPort(), 0);
    struct Case
    {
        const char* phase;
        wxString address;
    };
    const Case cases[] = {
        {"nothing arrives", m_server.Url("stall?seconds=30")},
        {"connecting", wxString::Format("http://127.0.0.1:%d/datei", listener.GetPort())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        m_recorder.events.clear();
        std::unique_ptr<FileDownload> download(CreateFileDownload(URL(c.address), "", ""));
        ASSERT_TRUE(Start(*download));
        // A predicate that is never true keeps handling events for the whole wait, so the transfer
        // is under way when Cancel comes.
        WaitForEvents([] { return false; }, 300);
        wxStopWatch watch;
        EXPECT_TRUE(download->Cancel());
        // libcurl's progress callback comes about once a second while nothing happens.
        EXPECT_LT(watch.Time(), 3000);
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events, std::vector<Received>{Finish(0)});
    }

    // Cancelled transfers leave no abort behind: the object downloads again.
    ASSERT_TRUE(m_server.WriteFile("danach.txt", "danach"));
    auto next = Create("files/danach.txt");
    EXPECT_TRUE(next->Cancel()); // no thread: nothing happens
    // Download is used synchronously here: it must succeed right after the cancel.
    EXPECT_TRUE(next->Download(m_local));
}

TEST_F(CurlFileDownloadGuiTest, CancelFromAProgressHandlerDoesNotBlockTheGuiThread)
{
    auto download = Create("slow/datei?pause=2");
    long cancelTook = -1;
    // The handler cancels on the first progress event only. cancelTook stays -1 until then.
    m_recorder.onEvent = [&](const Received& event) {
        if (event.type != TestProgressEvent || cancelTook >= 0)
            return;
        wxStopWatch watch;
        download->Cancel();
        cancelTook = watch.Time();
    };
    ASSERT_TRUE(Start(*download));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    EXPECT_GE(cancelTook, 0);
    EXPECT_LT(cancelTook, 3000); // the next piece would come after 2 s
    // Only the first quarter arrived before the cancel.
    EXPECT_EQ(m_recorder.events, (std::vector<Received>{Progress(25), Finish(0)}));
}

TEST_F(CurlFileDownloadGuiTest, TimeoutFinishesAStuckDownloadWithZero)
{
    SilentListener listener;
    ASSERT_NE(listener.GetPort(), 0);
    for (const wxString& address : {m_server.Url("stall?seconds=30"),
                                    wxString::Format("http://127.0.0.1:%d/datei", listener.GetPort())}) {
        SCOPED_TRACE(address);
        m_recorder.events.clear();
        std::unique_ptr<FileDownload> download(CreateFileDownload(URL(address), "", ""));
        // Both a server that sends nothing and a listener that never answers must end in a finish
        // of 0 within the longer wait below.
        download->SetTimeout(1);
        ASSERT_TRUE(Start(*download));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1, 10000));
        EXPECT_EQ(m_recorder.events, std::vector<Received>{Finish(0)});
    }
}

TEST_F(CurlFileDownloadGuiTest, StartingAgainLetsTheRunningDownloadFinishFirst)
{
    auto download = Create("slow/datei?pause=0.2");
    ASSERT_TRUE(download->StartDownload(m_folder.Path("erste.dat"), &m_recorder, TestOtherFinishEvent, 0, 100));
    // The second start returns only after the first download ended. TestOtherFinishEvent keeps the
    // two finishes apart.
    ASSERT_TRUE(download->StartDownload(m_folder.Path("zweite.dat"), &m_recorder, TestFinishEvent, 0, 100));
    // The first one had ended before the second started.
    EXPECT_TRUE(ReadWholeFile(m_folder.Path("erste.dat")) == WebServer::Pattern(1000));
    ASSERT_TRUE(m_recorder.WaitForFinishes(2));
    EXPECT_EQ(m_recorder.events, (std::vector<Received>{{TestOtherFinishEvent, 1}, Finish(1)}));
    EXPECT_TRUE(ReadWholeFile(m_folder.Path("zweite.dat")) == WebServer::Pattern(1000));
}

TEST_F(CurlFileDownloadGuiTest, DeletingTheObjectWaitsForItsDownload)
{
    auto download = Create("slow/datei?pause=0.1");
    ASSERT_TRUE(Start(*download, 100, 0));
    // Resetting blocks until the download ends, so the file is already complete on the next line.
    download.reset();
    EXPECT_TRUE(ReadWholeFile(m_local) == WebServer::Pattern(1000));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    EXPECT_EQ(m_recorder.events, std::vector<Received>{Finish(1)});
}

TEST_F(CurlFileDownloadGuiTest, ADownloadWhoseThreadCannotStartReportsFalseAndNoEvents)
{
    auto download = Create("slow/datei?pause=0.05");
    {
        // While noThreads is in scope, no thread can be created, and Start must report false.
        NoNewThreads noThreads;
        ASSERT_TRUE(noThreads.IsActive());
        EXPECT_FALSE(Start(*download));
    }
    EXPECT_TRUE(download->Stop());
    m_recorder.WaitForFinishes(1, 500);
    EXPECT_TRUE(m_recorder.events.empty());
    // An empty server log shows that no request was made.
    EXPECT_EQ(m_server.GetLog(), "");

    // Nothing is left over: the same object starts normally afterwards.
    ASSERT_TRUE(Start(*download));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    EXPECT_EQ(m_recorder.events.back(), Finish(1));
}
