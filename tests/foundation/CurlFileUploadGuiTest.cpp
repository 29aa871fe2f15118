#include "UploadTest.h"

#include "foundation/TransferLimits.h"

#include "support/FtpServer.h"
#include "support/MisbehavingServer.h"
#include "support/NoNewThreads.h"
#include "support/RandomBytes.h"
#include "support/Sha256sum.h"
#include "support/SshServer.h"
#include "support/TransferRecorder.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <fstream>
#include <memory>

namespace {
// The order transfer's use of an upload object: one threaded upload, then
// Stop, Disconnect and deletion on the finish event.
class CurlFileUploadGuiTest : public UploadTest
{
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        ASSERT_TRUE(m_servers.AreRunning());
    }

    bool Start(FileUpload& upload, const wxString& local, const wxString& remote, unsigned long scale = 100)
    {
        return upload.StartUpload(local, remote, &m_recorder, TestFinishEvent, TestProgressEvent, scale);
    }

    UploadServers m_servers;
    FtpServer& m_ftp = m_servers.ftp;
    SshServer& m_ssh = m_servers.ssh;
    WebServer& m_web = m_servers.web;
    TransferRecorder m_recorder;
};

// An upload's server that misbehaves: it says nothing after accepting the
// connection, sends garbage instead of a greeting or an answer, or stops
// reading after the first mebibyte of the file (the FTP server by its folder
// "stockt-N", the others through a stalling server in front of the real one).
class MisbehavingWay
{
public:
    static constexpr size_t kStallAfter = 1 << 20;
    // Larger than what the socket buffers between the upload and a stalled
    // server hold, so that the upload stalls before it is done.
    static constexpr size_t kStallingFileSize = 48 << 20;

    MisbehavingWay(const char* scheme, MisbehavingServer::Kind kind, UploadServers& servers)
        : m_scheme(scheme), m_kind(kind), m_ftp(servers.ftp)
    {
        if (IsFtpStall())
            return;
        const bool ssh = m_scheme != "ftp" && m_scheme != "http";
        const int target = ssh ? servers.ssh.GetPort() : servers.web.GetPort();
        m_server = std::make_unique<MisbehavingServer>(kind, TestServerSetup(), LoopbackTarget(target), kStallAfter);
        m_path = ssh ? "~/" : m_scheme == "http" ? "upload" : "auftraege";
    }

    std::string Name() const { return m_scheme.utf8_string() + " " + KindName(m_kind); }
    // Whether the FTP connection test meets the misbehaviour too: it logs
    // in, which a silent or babbling server never lets it.
    bool FailsTheConnectionCheck() const { return m_scheme == "ftp" && !IsFtpStall(); }
    bool IsRunning() const { return IsFtpStall() || m_server->IsRunning(); }
    wxString Address() const
    {
        return IsFtpStall() ? m_ftp.Url(StallFolder()) : m_server->Url(m_scheme, m_path);
    }
    // Whether an upload of the remote name has met the misbehaviour.
    bool Reached(const wxString& remoteName) const
    {
        if (IsFtpStall())
            return wxFileName::GetSize(m_ftp.FilePath(StallFolder() + "/" + remoteName)) >= kStallAfter;
        return m_kind == MisbehavingServer::Kind::Stall ? m_server->GetStalls() > 0 : m_server->GetConnections() > 0;
    }

private:
    bool IsFtpStall() const { return m_scheme == "ftp" && m_kind == MisbehavingServer::Kind::Stall; }
    static wxString StallFolder() { return wxString::Format("stockt-%zu", kStallAfter); }

    wxString m_scheme;
    MisbehavingServer::Kind m_kind;
    FtpServer& m_ftp;
    std::unique_ptr<MisbehavingServer> m_server;
    wxString m_path;
};

// Every way meets every misbehaviour: its upload ends on its own at the
// limits, and a cancel ends it at once.
class MisbehavingServerGuiTest : public CurlFileUploadGuiTest
{
protected:
    void TearDown() override
    {
        TransferLimits::SetDefault(TransferLimits());
        CurlFileUploadGuiTest::TearDown();
    }

    // Runs check for every way and misbehaviour, each with an upload of
    // the file that the misbehaviour needs, made by CreateFileUpload.
    void ForEachMisbehaviour(const std::function<void(MisbehavingWay&, FileUpload&, const wxString&)>& check)
    {
        const wxString small = WriteLocal("klein.dat", "Inhalt");
        const wxString large = WriteLocal("gross.dat", std::string(MisbehavingWay::kStallingFileSize, 'L'));
        for (const char* scheme : {"ftp", "sftp", "scp", "http"}) {
            for (MisbehavingServer::Kind kind : {MisbehavingServer::Kind::Silent, MisbehavingServer::Kind::Garbage,
                                                 MisbehavingServer::Kind::Stall}) {
                MisbehavingWay way(scheme, kind, m_servers);
                SCOPED_TRACE(way.Name());
                ASSERT_TRUE(way.IsRunning());
                m_recorder.events.clear();
                auto upload = Create(way.Address());
                check(way, *upload, kind == MisbehavingServer::Kind::Stall ? large : small);
            }
        }
    }

    // Waits for the finish event, which must carry 0 and come once; how
    // long it took from start.
    long WaitForTheFailure(const wxStopWatch& start)
    {
        EXPECT_TRUE(WaitForEvents([&] { return m_recorder.Finishes() > 0; }, 30000));
        const long took = start.Time();
        WaitForEvents([] { return false; }, 200);
        EXPECT_EQ(m_recorder.Finishes(), 1u);
        EXPECT_EQ(m_recorder.events.back(), Finish(0));
        return took;
    }
};
}

TEST_F(CurlFileUploadGuiTest, EveryKindReportsGrowingProgressToTheScaleThenOneFinish)
{
    const std::string content = RandomBytes(8000000, 3) + "\r\n\n";
    const wxString local = WriteLocal("paket.dat", content);
    struct Case
    {
        wxString address;
        wxString arrived;
    };
    const Case cases[] = {
        {m_ftp.Url("auftraege"), m_ftp.FilePath("auftraege/lv-0.dat")},
        {m_ssh.Url("sftp", ""), m_ssh.FilePath("lv-0.dat")},
        {m_ssh.Url("scp", ""), m_ssh.FilePath("lv-0.dat")},
        {m_web.Url("upload"), m_web.UploadPath("lv-0.dat")},
    };
    for (const Case& c : cases) {
        for (unsigned long scale : {100ul, 1000ul}) {
            SCOPED_TRACE(c.address + wxString::Format(" scale %lu", scale));
            m_recorder.events.clear();
            if (wxFileName::FileExists(c.arrived)) {
                ASSERT_TRUE(wxRemoveFile(c.arrived));
            }
            auto upload = Create(c.address);
            ASSERT_TRUE(Start(*upload, local, "lv-0.dat", scale));
            ASSERT_TRUE(m_recorder.WaitForFinishes(1));
            EXPECT_TRUE(upload->Stop());
            upload->Disconnect();
            upload->Disconnect();
            EXPECT_TRUE(m_recorder.SucceededWithProgressTo(scale));
            EXPECT_TRUE(ReadWholeFile(c.arrived) == content);
        }
    }
}

TEST_F(CurlFileUploadGuiTest, HttpPostsFieldFileWithTheFoldedNameAndBasicAuthentication)
{
    const wxString folder = m_folder.Path(wxString::FromUTF8("Bestellung für Müller"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const std::string content = RandomBytes(300000, 5);
    const wxString local = folder + wxString::FromUTF8("/Fotobuch-ä.zip");
    std::ofstream(local.fn_str(), std::ios::binary) << content;

    auto upload = Create(m_web.Url("upload"));
    ASSERT_TRUE(Start(*upload, local, wxString::FromUTF8("lv-Größe-0.dat")));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    EXPECT_EQ(m_recorder.events.back(), Finish(1));
    const std::string basic = "Basic " + wxBase64Encode("lorvanta:geheim", 15).ToStdString();
    EXPECT_EQ(m_web.GetFormLog(),
              "field=file filename=lv-Gr__e-0.dat type=application/octet-stream size=300000 sha256="
                  + Sha256sumOf(content) + " auth=" + basic + "\n");
    // One request: the credentials went with it, not after a challenge.
    EXPECT_EQ(CountOccurrences(m_web.GetLog(), "\"method\": \"POST\""), 1u);
}

TEST_F(CurlFileUploadGuiTest, FailuresFinishWithZero)
{
    const wxString local = WriteLocal("a.dat", "Inhalt");
    struct Case
    {
        const char* note;
        wxString address;
        wxString localFile;
        wxString password;
    };
    const Case cases[] = {
        {"redirect", m_web.Url("status/302"), local, "geheim"},
        {"unauthorised", m_web.Url("status/401"), local, "geheim"},
        {"wrong HTTP password", m_web.Url("auth/lorvanta/geheim"), local, "falsch"},
        {"wrong FTP password", m_ftp.Url(""), local, "falsch"},
        {"wrong SFTP password", m_ssh.Url("sftp", ""), local, "falsch"},
        {"missing FTP file", m_ftp.Url(""), m_folder.Path("fehlt.dat"), "geheim"},
        {"missing SFTP file", m_ssh.Url("sftp", ""), m_folder.Path("fehlt.dat"), "geheim"},
        {"missing HTTP file", m_web.Url("upload"), m_folder.Path("fehlt.dat"), "geheim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        m_recorder.events.clear();
        auto upload = Create(c.address, c.password);
        ASSERT_TRUE(Start(*upload, c.localFile, "a.dat"));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        // A form may have gone out completely before the server refused it.
        EXPECT_EQ(m_recorder.events.back(), Finish(0));
        EXPECT_EQ(m_recorder.Finishes(), 1u);
    }
    EXPECT_FALSE(wxFileName::FileExists(m_ftp.FilePath("a.dat")));
    EXPECT_FALSE(wxFileName::FileExists(m_ssh.FilePath("a.dat")));
}

TEST_F(CurlFileUploadGuiTest, AfterTheHostKeyWasReplacedTheSftpUploadFinishesWithZero)
{
    const wxString local = WriteLocal("a.dat", "Inhalt");
    auto first = Create(m_ssh.Url("sftp", ""));
    ASSERT_TRUE(Start(*first, local, "vorher.dat"));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    ASSERT_EQ(m_recorder.events.back(), Finish(1));

    ASSERT_TRUE(m_ssh.ReplaceHostKey());
    for (const char* scheme : {"sftp", "scp"}) {
        SCOPED_TRACE(scheme);
        m_recorder.events.clear();
        auto next = Create(m_ssh.Url(scheme, ""));
        ASSERT_TRUE(Start(*next, local, "nachher.dat"));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events, std::vector<Received>{Finish(0)});
        EXPECT_FALSE(wxFileName::FileExists(m_ssh.FilePath("nachher.dat")));
    }

    // With the new key pinned the server is accepted again.
    m_recorder.events.clear();
    auto pinned = Create(m_ssh.Url("sftp", ""));
    pinned->SetHostKeyFingerprint(m_ssh.GetHostKeyFingerprint());
    ASSERT_TRUE(Start(*pinned, local, "nachher.dat"));
    ASSERT_TRUE(m_recorder.WaitForFinishes(1));
    EXPECT_EQ(m_recorder.events.back(), Finish(1));
    EXPECT_TRUE(wxFileName::FileExists(m_ssh.FilePath("nachher.dat")));
}

TEST_F(CurlFileUploadGuiTest, CancelFromAProgressHandlerEndsTheUploadWithZero)
{
    const wxString local = WriteLocal("gross.dat", RandomBytes(64 * 1024 * 1024, 9));
    for (const wxString& address : {m_ftp.Url(""), m_ssh.Url("sftp", ""), m_web.Url("upload")}) {
        SCOPED_TRACE(address);
        m_recorder.events.clear();
        auto upload = Create(address);
        long cancelTook = -1;
        m_recorder.onEvent = [&](const Received& event) {
            if (event.type != TestProgressEvent || cancelTook >= 0)
                return;
            wxStopWatch watch;
            EXPECT_TRUE(upload->Cancel());
            cancelTook = watch.Time();
        };
        ASSERT_TRUE(Start(*upload, local, "gross.dat", 1000000));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        m_recorder.onEvent = nullptr;
        EXPECT_GE(cancelTook, 0);
        EXPECT_LT(cancelTook, 3000);
        EXPECT_EQ(m_recorder.events.back(), Finish(0));
        EXPECT_EQ(m_recorder.Finishes(), 1u);
        // A cancelled object leaves no abort behind: it uploads again.
        EXPECT_TRUE(upload->Upload(WriteLocal("klein.dat", "klein"), "klein.dat"));
    }
}

TEST_F(CurlFileUploadGuiTest, StartingAgainLetsTheRunningUploadFinishFirst)
{
    const wxString local = WriteLocal("a.dat", RandomBytes(2000000, 4));
    auto upload = Create(m_ftp.Url(""));
    ASSERT_TRUE(upload->StartUpload(local, "erste.dat", &m_recorder, TestOtherFinishEvent, 0, 100));
    ASSERT_TRUE(upload->StartUpload(local, "zweite.dat", &m_recorder, TestFinishEvent, 0, 100));
    // The first one had ended before the second started.
    EXPECT_TRUE(ReadWholeFile(m_ftp.FilePath("erste.dat")) == ReadWholeFile(local));
    ASSERT_TRUE(m_recorder.WaitForFinishes(2));
    EXPECT_EQ(m_recorder.events, (std::vector<Received>{{TestOtherFinishEvent, 1}, Finish(1)}));
    // Deleting the object waits for its upload.
    ASSERT_TRUE(upload->StartUpload(local, "dritte.dat", &m_recorder, TestFinishEvent, 0, 100));
    upload.reset();
    EXPECT_TRUE(ReadWholeFile(m_ftp.FilePath("dritte.dat")) == ReadWholeFile(local));
}

// A start that made no thread must not claim success: the caller would wait
// for a finish event that never comes.
TEST_F(CurlFileUploadGuiTest, AnUploadWhoseThreadCannotStartReportsFalseAndNoEvents)
{
    const wxString local = WriteLocal("a.dat", "Inhalt");
    for (const wxString& address : {m_ftp.Url(""), m_ssh.Url("sftp", ""), m_web.Url("upload")}) {
        SCOPED_TRACE(address);
        m_recorder.events.clear();
        auto upload = Create(address);
        {
            NoNewThreads noThreads;
            ASSERT_TRUE(noThreads.IsActive());
            EXPECT_FALSE(Start(*upload, local, "a.dat"));
        }
        EXPECT_TRUE(upload->Stop());
        EXPECT_TRUE(upload->Cancel());
        m_recorder.WaitForFinishes(1, 500);
        EXPECT_TRUE(m_recorder.events.empty());
        // Nothing is left over: the same object starts normally afterwards.
        ASSERT_TRUE(Start(*upload, local, "a.dat"));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events.back(), Finish(1));
    }
    // Only the second start sent the file.
    EXPECT_EQ(CountOccurrences(m_ftp.GetLog(), "<- STOR"), 1u);
}

// With the limits set short, each upload fails on its own soon after the
// limit, as a broken connection does: connecting (greeting and handshake
// included) to a silent or babbling server, or moving no byte through a
// stalled one. The FTP connection test ends the same way.
TEST_F(MisbehavingServerGuiTest, EveryWayFailsAtItsLimit)
{
    constexpr long kLimit = 2;
    TransferLimits::SetDefault({kLimit, kLimit, kLimit});
    // Starting and ending a transfer on a busy machine takes a moment too.
    constexpr long kLatestMs = kLimit * 1000 + 3000;
    ForEachMisbehaviour([&](MisbehavingWay& way, FileUpload& upload, const wxString& local) {
        const wxStopWatch start;
        ASSERT_TRUE(Start(upload, local, "a.dat"));
        EXPECT_LT(WaitForTheFailure(start), kLatestMs);
        EXPECT_TRUE(way.Reached("a.dat"));
        if (!way.FailsTheConnectionCheck())
            return;
        m_recorder.events.clear();
        const wxStopWatch check;
        ASSERT_TRUE(upload.StartCheckConnection(&m_recorder, TestFinishEvent));
        EXPECT_LT(WaitForTheFailure(check), kLatestMs);
    });
}

// With the default limits, which would let each upload wait for a minute,
// "Abbrechen" ends it within a second once it meets the misbehaviour.
TEST_F(MisbehavingServerGuiTest, CancelEndsEveryWayWithinASecond)
{
    const auto cancelOnceReached = [&](MisbehavingWay& way, FileUpload& upload) {
        ASSERT_TRUE(WaitForEvents([&] { return way.Reached("a.dat"); }, 20000));
        // Well into the wait for the server.
        WaitForEvents([] { return false; }, 300);
        const wxStopWatch cancel;
        EXPECT_TRUE(upload.Cancel());
        EXPECT_LT(WaitForTheFailure(cancel), 1000);
    };
    ForEachMisbehaviour([&](MisbehavingWay& way, FileUpload& upload, const wxString& local) {
        ASSERT_TRUE(Start(upload, local, "a.dat"));
        cancelOnceReached(way, upload);
        if (!way.FailsTheConnectionCheck())
            return;
        m_recorder.events.clear();
        ASSERT_TRUE(upload.StartCheckConnection(&m_recorder, TestFinishEvent));
        cancelOnceReached(way, upload);
    });
}
