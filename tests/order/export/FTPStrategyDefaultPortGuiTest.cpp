#include "order/export/FTPStrategy.h"

#include "support/DemoUploadServers.h"
#include "OrderFiles.h"

#include "catalogue/ExportMethod.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/ResourceStore.h"
#include "foundation/Network.h"
#include "foundation/TransferLimits.h"
#include "platform/SshKnownHosts.h"

#include "support/ActWhen.h"
#include "support/MisbehavingServer.h"
#include "support/NoSystemProxy.h"
#include "support/Sha256sum.h"
#include "support/TestPaths.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <unistd.h>

#include <fstream>
#include <memory>

namespace {
const wxString kConnectionMessage = wxString::FromUTF8(
    "Verbindung zum Server fehlgeschlagen. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.");
const wxString kTransferMessage = wxString::FromUTF8(
    "Fehler bei der Übertragung. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.");

// An upload method of FTP servers on 127.0.0.2, each given by its class,
// number, folder and password.
struct FtpServerEntry
{
    const char* serverClass;
    unsigned number;
    std::string folder;
    std::string password = kPassword;
};

std::unique_ptr<ExportMethod> FtpMethod(const std::vector<FtpServerEntry>& servers)
{
    auto method = std::make_unique<ExportMethod>("upload");
    for (const FtpServerEntry& server : servers) {
        const auto set = [&](const char* key, const std::string& value) {
            method->SetParameter(wxString::Format("%s-%s-%u", key, server.serverClass, server.number),
                                 wxString::FromUTF8(value));
        };
        set("host", kFtpAddress);
        set("user", kUser);
        set("pass", server.password);
        set("dir", server.folder);
    }
    return method;
}

// A method whose only "data" server is at the address, by the protocol,
// with each of its time-outs set to the seconds when they are given.
std::unique_ptr<ExportMethod> MethodOf(const char* address, const char* proto, const char* folder,
                                       const char* seconds = nullptr)
{
    auto method = std::make_unique<ExportMethod>("upload");
    std::vector<std::pair<std::string, std::string>> parameters = {
        {"host", address}, {"user", kUser}, {"pass", kPassword}, {"dir", folder}, {"proto", proto}};
    if (seconds) {
        for (const char* limit : {"connecttimeout", "answertimeout", "stalltimeout"})
            parameters.emplace_back(limit, seconds);
    }
    for (const auto& [key, value] : parameters)
        method->SetParameter(wxString::FromUTF8(key + "-data-0"), wxString::FromUTF8(value));
    return method;
}

class FTPStrategyDefaultPortGuiTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (::geteuid() == 0)
            s_servers = new DemoServers;
    }
    static void TearDownTestSuite()
    {
        delete s_servers;
        s_servers = nullptr;
    }

    void SetUp() override
    {
        if (!s_servers)
            GTEST_SKIP() << "the upload servers listen on ports 21, 22 and 80, which only root may bind";
        ASSERT_TRUE(ftp().IsRunning()) << "FTP server on 127.0.0.2:21";
        ASSERT_TRUE(ssh().IsRunning()) << "SSH server on 127.0.0.3:22";
        ASSERT_TRUE(web().IsRunning()) << "web server on 127.0.0.4:80";
        InitNetwork();
        SshKnownHosts::SetFile(m_folder.Path("known_hosts"));
    }
    void TearDown() override
    {
        if (!s_servers)
            return;
        TransferLimits::SetDefault(TransferLimits());
        SshKnownHosts::SetFile(wxString());
        CleanupNetwork();
    }

    static FtpServer& ftp() { return s_servers->ftp; }
    static SshServer& ssh() { return s_servers->ssh; }
    static WebServer& web() { return s_servers->web; }

    // Runs every step of the set one after another.
    void TransferAll(FTPStrategy& strategy, size_t steps)
    {
        for (size_t step = 0; step < steps; ++step) {
            ASSERT_EQ(TransferStep(strategy, step, m_recorder), TransferStrategy::kReady) << step;
            ASSERT_TRUE(m_recorder.WaitForFinishes(step + 1)) << step;
        }
    }

    NoSystemProxy m_noSystemProxy;
    TempDir m_folder;
    TransferRecorder m_recorder;
    static DemoServers* s_servers;
};

DemoServers* FTPStrategyDefaultPortGuiTest::s_servers = nullptr;

bool ArrivedIntact(const wxString& path, const OrderFile& file)
{
    return Sha256sumOfFile(path.utf8_string()) == Sha256sumOf(file.content);
}
}

// The demo tenant's order goes out as configured: the order file by SFTP to
// its "order" server, the package by FTP to the second "data" server (the
// first has nothing listening), the marker by HTTP to the "finish" server;
// each arrives byte for byte.
TEST_F(FTPStrategyDefaultPortGuiTest, DemoTenantsOrderReachesItsThreeServers)
{
    ResourceStore store(BinaryPath("program/resource.db"), BinaryPath("program/no-origin.db"));
    ASSERT_NE(store.GetExportOptions(), nullptr);
    const ExportMethod* method = store.GetExportOptions()->GetMethod(ExportMethodKind::Ftp);
    ASSERT_NE(method, nullptr);
    ASSERT_TRUE(wxFileName::Mkdir(ssh().FilePath("bestellungen"), 0755, wxPATH_MKDIR_FULL));

    const OrderFiles files(1, 3000000);
    FTPStrategy strategy(method, 1, true);
    EXPECT_EQ(strategy.Transfer(&m_recorder, TestFinishEvent, TestProgressEvent, 10000), TransferStrategy::kFailed);
    EXPECT_EQ(strategy.GetErrors().GetText(), "Nicht initialisiert.\n");
    strategy.GetErrors().Clear();
    files.AddTo(strategy);
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        m_recorder.events.clear();
        ASSERT_EQ(TransferStep(strategy, step, m_recorder), TransferStrategy::kReady);
        EXPECT_EQ(strategy.GetStatusText(), wxString::Format(wxString::FromUTF8("Übertrage Datei %u von 3"),
                                                             unsigned(step + 1)));
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events.back(), Finish(1));
        if (step == 1) {
            EXPECT_TRUE(m_recorder.SucceededWithProgressTo(10000));
        }
    }
    EXPECT_FALSE(strategy.GetErrors().HasErrors()) << strategy.GetErrors().GetText();
    EXPECT_TRUE(ArrivedIntact(ssh().FilePath("bestellungen/" + files[0].target), files[0]));
    EXPECT_TRUE(ArrivedIntact(ftp().FilePath("daten/" + files[1].target), files[1]));
    EXPECT_TRUE(ArrivedIntact(web().UploadPath(files[2].target), files[2]));
    EXPECT_EQ(web().CountRequests("/fertig/melden.php/"), 1u);

    EXPECT_EQ(strategy.Start(3), TransferStrategy::kFailed);
    EXPECT_EQ(strategy.GetErrors().GetText(), "Interner Fehler: 3/3\n");
}

// The order file goes to class "order" only when it comes first; the last
// file, the marker, always goes to "finish", and everything else to "data".
TEST_F(FTPStrategyDefaultPortGuiTest, EachStepUsesTheServerOfItsClass)
{
    struct Case
    {
        size_t packages;
        bool orderFirst;
        std::vector<std::string> classes;
    };
    const Case cases[] = {
        {2, true, {"order", "data", "data", "finish"}},
        {2, false, {"data", "data", "data", "finish"}},
        {0, true, {"order", "finish"}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        const std::string prefix = "klassen-" + std::to_string(run++) + "/";
        const auto method = FtpMethod({{"order", 0, prefix + "order"},
                                       {"data", 0, prefix + "data"},
                                       {"finish", 0, prefix + "finish"}});
        const OrderFiles files(c.packages, 1000);
        FTPStrategy strategy(method.get(), 1, c.orderFirst);
        files.AddTo(strategy);
        m_recorder.events.clear();
        TransferAll(strategy, files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            EXPECT_TRUE(ArrivedIntact(ftp().FilePath(prefix + c.classes[i] + "/" + files[i].target), files[i]))
                << files[i].target;
        }
    }
}

// Server 0 of the class refusing the login sends the file to server 1; a
// class without server 0 has no server at all; when none passes the
// connection test, the step is not started and may be tried again.
TEST_F(FTPStrategyDefaultPortGuiTest, FallsBackToTheNextServerOfTheClassOnly)
{
    const OrderFiles files;
    const std::string logins = "USER demo";
    struct Case
    {
        const char* note;
        std::vector<FtpServerEntry> servers;
        int result;
        std::string arrivesIn;
    };
    const Case cases[] = {
        {"server 0 refuses the login", {{"data", 0, "null", "falsch"}, {"data", 1, "eins"}}, TransferStrategy::kReady,
         "eins"},
        {"no server 0", {{"data", 1, "ohne-null"}}, TransferStrategy::kRetry, ""},
        {"every server refuses", {{"data", 0, "null", "falsch"}, {"data", 1, "antwort-550"}},
         TransferStrategy::kRetry, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const auto method = FtpMethod(c.servers);
        FTPStrategy strategy(method.get(), 1, true);
        files.AddTo(strategy);
        const size_t loginsBefore = CountOccurrences(ftp().GetLog(), logins);
        m_recorder.events.clear();
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), c.result);
        if (c.result == TransferStrategy::kReady) {
            ASSERT_TRUE(m_recorder.WaitForFinishes(1));
            EXPECT_EQ(m_recorder.events.back(), Finish(1));
            EXPECT_TRUE(ArrivedIntact(ftp().FilePath(c.arrivesIn + "/" + files[1].target), files[1]));
            EXPECT_FALSE(wxFileName::Exists(ftp().FilePath("null/" + files[1].target)));
            continue;
        }
        EXPECT_EQ(strategy.GetErrors().GetText(), kConnectionMessage + "\n");
        EXPECT_FALSE(m_recorder.WaitForFinishes(1, 300));
        if (c.servers.size() == 1) {
            EXPECT_EQ(CountOccurrences(ftp().GetLog(), logins), loginsBefore) << "server 1 was tried";
        }
    }
}

// An upload that fails is tried once more, on a server chosen anew; when
// that fails too, the step ends with 0 and the transfer message. The FTP
// server refuses the first n uploads into a folder "scheitert-n".
TEST_F(FTPStrategyDefaultPortGuiTest, RetriesAFailedUploadOnceThenGivesUp)
{
    const OrderFiles files;
    struct Case
    {
        std::string folder;
        unsigned maxRetries;
        int finish;
        size_t uploads;
    };
    const Case cases[] = {
        {"scheitert-1", 1, 1, 2},
        {"scheitert-2", 1, 0, 2},
        {"ohne-wiederholung/scheitert-1", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(wxFileName::Mkdir(ftp().FilePath(c.folder), 0755, wxPATH_MKDIR_FULL));
        const auto method = FtpMethod({{"data", 0, c.folder}});
        FTPStrategy strategy(method.get(), c.maxRetries, true);
        files.AddTo(strategy);
        const std::string store = "STOR " + files[1].target.utf8_string();
        const size_t storesBefore = CountOccurrences(ftp().GetLog(), store);
        m_recorder.events.clear();
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), TransferStrategy::kReady);
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.Finishes(), 1u);
        EXPECT_EQ(m_recorder.events.back(), Finish(c.finish));
        EXPECT_EQ(CountOccurrences(ftp().GetLog(), store) - storesBefore, c.uploads);
        EXPECT_EQ(strategy.GetErrors().GetText(), c.finish ? wxString() : kTransferMessage + "\n");
        EXPECT_EQ(wxFileName::Exists(ftp().FilePath(c.folder + "/" + files[1].target)), c.finish == 1);
    }
}

// A cancelled upload ends its step with 0 and is not tried again; deleting
// the strategy while it uploads stops the upload, and nothing is posted any
// more.
TEST_F(FTPStrategyDefaultPortGuiTest, ACancelledUploadIsNotRetried)
{
    const OrderFiles files(1, 8000000);
    const auto method = FtpMethod({{"data", 0, "abbruch"}});
    const wxString arrived = ftp().FilePath("abbruch/" + files[1].target);
    {
        FTPStrategy strategy(method.get(), 1, true);
        files.AddTo(strategy);
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), TransferStrategy::kReady);
        strategy.Cancel();
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_FALSE(m_recorder.WaitForFinishes(2, 1000));
        EXPECT_EQ(m_recorder.events.back(), Finish(0));
        EXPECT_FALSE(strategy.GetErrors().HasErrors()) << strategy.GetErrors().GetText();
    }
    EXPECT_FALSE(ArrivedIntact(arrived, files[1]));

    m_recorder.events.clear();
    {
        FTPStrategy strategy(method.get(), 1, true);
        files.AddTo(strategy);
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), TransferStrategy::kReady);
    }
    EXPECT_FALSE(m_recorder.WaitForFinishes(1, 1000));
    EXPECT_TRUE(m_recorder.events.empty());
}

// A host key pinned in the method ("hostkey-<class>-<n>") must be the SFTP
// server's: with another one the upload fails, also when tried again.
TEST_F(FTPStrategyDefaultPortGuiTest, APinnedHostKeyMustBeTheServers)
{
    const OrderFiles files;
    const std::string wrongPin(43, 'A');
    for (const std::string& pin : {ssh().GetHostKeyFingerprint(), wrongPin}) {
        SCOPED_TRACE(pin);
        const bool right = pin != wrongPin;
        const std::string folder = right ? "gepinnt" : "falsch-gepinnt";
        ASSERT_TRUE(wxFileName::Mkdir(ssh().FilePath(folder), 0755, wxPATH_MKDIR_FULL));
        ExportMethod method("upload");
        const std::vector<std::pair<const char*, std::string>> parameters = {
            {"host-data-0", "127.0.0.3"}, {"user-data-0", kUser},  {"pass-data-0", kPassword},
            {"dir-data-0", "~/" + folder},  {"proto-data-0", "sftp"}, {"hostkey-data-0", pin}};
        for (const auto& parameter : parameters)
            method.SetParameter(parameter.first, wxString::FromUTF8(parameter.second));
        FTPStrategy strategy(&method, 1, true);
        files.AddTo(strategy);
        m_recorder.events.clear();
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), TransferStrategy::kReady);
        ASSERT_TRUE(m_recorder.WaitForFinishes(1));
        EXPECT_EQ(m_recorder.events.back(), Finish(right ? 1 : 0));
        EXPECT_EQ(wxFileName::Exists(ssh().FilePath(folder + "/" + files[1].target)), right);
        EXPECT_EQ(strategy.GetErrors().GetText(), right ? wxString() : kTransferMessage + "\n");
    }
}

// An FTP server that takes the connection and then says nothing, or only
// garbage, fails the connection test at the time-outs the method sets for
// it; the window's events flow all the while, and the step may be tried
// again after the customer's answer, as with a server that is not there.
TEST_F(FTPStrategyDefaultPortGuiTest, AServerThatNeverGreetsFailsThePreparationAtItsLimit)
{
    const OrderFiles files;
    const auto method = MethodOf("127.0.0.5", "ftp", "daten", "2");
    for (MisbehavingServer::Kind kind : {MisbehavingServer::Kind::Silent, MisbehavingServer::Kind::Garbage}) {
        SCOPED_TRACE(KindName(kind));
        const MisbehavingServer server(kind, {"127.0.0.5", 21});
        ASSERT_TRUE(server.IsRunning());
        FTPStrategy strategy(method.get(), 1, true);
        files.AddTo(strategy);
        const ActWhen ticking([] { return false; }, [] {});
        const wxStopWatch watch;
        EXPECT_EQ(strategy.Start(1), TransferStrategy::kRetry);
        const long took = watch.Time();
        EXPECT_GE(took, 1500) << "not the method's time-out";
        EXPECT_LT(took, 5000);
        EXPECT_GT(ticking.Ticks(), 10u) << "the window's events stood still";
        EXPECT_EQ(strategy.GetErrors().GetText(), kConnectionMessage + "\n");
        EXPECT_EQ(server.GetConnections(), 1u);
    }
}

// "Abbrechen" while the connection test waits for a silent server (under the
// default time-outs, which would let it wait half a minute) ends the
// preparation within a second, without a message and without trying the
// next server.
TEST_F(FTPStrategyDefaultPortGuiTest, CancelEndsThePreparationWithinASecond)
{
    const OrderFiles files;
    auto method = MethodOf("127.0.0.5", "ftp", "daten");
    method->SetParameter("host-data-1", kFtpAddress);
    const MisbehavingServer server(MisbehavingServer::Kind::Silent, {"127.0.0.5", 21});
    ASSERT_TRUE(server.IsRunning());
    FTPStrategy strategy(method.get(), 1, true);
    files.AddTo(strategy);
    const size_t loginsBefore = CountOccurrences(ftp().GetLog(), "USER demo");
    // Well into the wait for the greeting.
    wxStopWatch sinceConnected;
    long cancelledAt = 0;
    const ActWhen cancel(
        [&] {
            if (server.GetConnections() == 0)
                sinceConnected.Start();
            return sinceConnected.Time() > 300;
        },
        [&] {
            cancelledAt = sinceConnected.Time();
            strategy.Cancel();
        });
    EXPECT_EQ(strategy.Start(1), TransferStrategy::kFailed);
    ASSERT_TRUE(cancel.Done());
    EXPECT_LT(sinceConnected.Time() - cancelledAt, 1000);
    EXPECT_FALSE(strategy.GetErrors().HasErrors()) << strategy.GetErrors().GetText();
    EXPECT_EQ(CountOccurrences(ftp().GetLog(), "USER demo"), loginsBefore) << "the next server was tried";
}

// An upload whose server stalls part-way (SFTP) or never answers (HTTP)
// fails at the stall time-out, is tried once more, and ends the step with
// the transfer message, as a broken connection does.
TEST_F(FTPStrategyDefaultPortGuiTest, AnUploadThatStallsIsRetriedOnceThenEndsWithTheTransferMessage)
{
    TransferLimits::SetDefault({5, 2, 2});
    const OrderFiles files(1, 48 << 20);
    const MisbehavingServer sftp(MisbehavingServer::Kind::Stall, {"127.0.0.6", 22}, "127.0.0.3:22", 1 << 20);
    const MisbehavingServer http(MisbehavingServer::Kind::Silent, {"127.0.0.7", 80});
    ASSERT_TRUE(sftp.IsRunning() && http.IsRunning());
    const struct
    {
        const MisbehavingServer& server;
        std::unique_ptr<ExportMethod> method;
    } cases[] = {
        {sftp, MethodOf("127.0.0.6", "sftp", "~/")},
        {http, MethodOf("127.0.0.7", "http", "upload")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server.Url("", ""));
        FTPStrategy strategy(c.method.get(), 1, true);
        files.AddTo(strategy);
        m_recorder.events.clear();
        const wxStopWatch watch;
        ASSERT_EQ(TransferStep(strategy, 1, m_recorder), TransferStrategy::kReady);
        ASSERT_TRUE(m_recorder.WaitForFinishes(1, 30000));
        EXPECT_LT(watch.Time(), 2 * 2000 + 6000);
        EXPECT_EQ(m_recorder.events.back(), Finish(0));
        EXPECT_EQ(c.server.GetConnections(), 2u);
        EXPECT_EQ(strategy.GetErrors().GetText(), kTransferMessage + "\n");
    }
}
