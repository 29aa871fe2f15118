// The export page's upload way to the demo tenant's servers: the order file
// by SFTP, the package by FTP and the marker by HTTP, each arriving intact,
// and the order dialog ending with the tenant's text; and with one of the
// servers misbehaving, the attempt ending at its time-outs or at "Abbrechen"
// while the page keeps working.
#include "ExportPageFixture.h"

#include "support/DemoUploadServers.h"

#include "foundation/Network.h"
#include "foundation/TransferLimits.h"
#include "platform/SshKnownHosts.h"

#include "support/ActWhen.h"
#include "support/MisbehavingServer.h"
#include "support/NoSystemProxy.h"

#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <unistd.h>

namespace {
class ExportDialogDefaultPortGuiTest : public ExportPageTest
{
protected:
    void SetUp() override
    {
        ExportPageTest::SetUp();
        InitNetwork();
        SshKnownHosts::SetFile(m_hosts.Path("known_hosts"));
    }
    void TearDown() override
    {
        TransferLimits::SetDefault(TransferLimits());
        SshKnownHosts::SetFile(wxString());
        CleanupNetwork();
        ExportPageTest::TearDown();
    }

    NoSystemProxy m_noSystemProxy;
    TempDir m_hosts;
};

const char kConnectionMessage[] =
    "Verbindung zum Server fehlgeschlagen. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.\n";
const char kTransferMessage[] =
    "Fehler bei der Übertragung. Möglicherweise liegt dies an Ihrem Antivirenprogramm.\n"
    "Falls Sie Ihre Lorvantadatei brennen möchten, verwenden Sie bitte ausschließlich das Menü "
    "\"Brennen auf CD/DVD\", da sonst Ihre Fotos nicht mitgeliefert werden.\n";

// The demo tenant's SFTP server for the order file, and in place of its FTP
// server one that takes the connection and then says nothing.
struct SilentFtpServers
{
    SshServer ssh{DemoServer("127.0.0.3", 22)};
    MisbehavingServer ftp{MisbehavingServer::Kind::Silent, DemoServer(kFtpAddress, 21)};

    bool AreRunning() const { return ssh.IsRunning() && ftp.IsRunning(); }
};
}

TEST_F(ExportDialogDefaultPortGuiTest, UploadWaySendsTheSetToTheTenantsServers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the upload servers listen on ports 21, 22 and 80, which only root may bind";
    const DemoServers servers;
    ASSERT_TRUE(servers.ftp.IsRunning() && servers.ssh.IsRunning() && servers.web.IsRunning());
    ASSERT_TRUE(wxFileName::Mkdir(servers.OrdersFolder(), 0755, wxPATH_MKDIR_FULL));
    MakeOrder(1, wxSize(1600, 1200));
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    wxString base;
    const int code = RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_UPLOAD);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
        base = page.GetBaseName();
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Vielen Dank! Ihre Bestellung ist bei uns angekommen.");

    ExpectOrderFileSet(
        base, 1, [&](const wxString& name) { return servers.ArrivedPath(name); }, servers.Arrived(base));
    EXPECT_EQ(servers.web.CountRequests("/fertig/melden.php/"), 1u);
}

// An FTP server that never greets: the package's step fails its preparation
// at the time-out and the customer is asked whether to try again, while the
// page's events flow all the while; Cancel ends the attempt with nothing
// sent beyond the order file, and nothing of it left here.
TEST_F(ExportDialogDefaultPortGuiTest, AnFtpServerThatNeverGreetsEndsInTheRetryQuestion)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the upload servers listen on ports 21 and 22, which only root may bind";
    TransferLimits::SetDefault({2, 2, 2});
    const SilentFtpServers servers;
    ASSERT_TRUE(servers.AreRunning());
    ASSERT_TRUE(wxFileName::Mkdir(servers.ssh.FilePath("bestellungen"), 0755, wxPATH_MKDIR_FULL));
    MakeOrder(1);
    BoxAnswers boxes;
    boxes.Answer(wxID_CANCEL).Answer(wxID_OK);
    wxString base;
    size_t ticksWhileTesting = 0;
    RunPage([&](wxDialog& host, ExportDialog& page) {
        const ActWhen counting(
            [&] {
                if (page.GetState() == ExportDialog::kExported && servers.ftp.GetConnections() > 0 &&
                    boxes.boxes.empty())
                    ++ticksWhileTesting;
                return false;
            },
            [] {});
        ClickRadio(page, ExportDialog::ID_UPLOAD);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 2));
        base = page.GetBaseName();
        EXPECT_TRUE(host.IsModal());
    });
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kConnectionMessage));
    EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxCANCEL | wxICON_INFORMATION), wxOK | wxCANCEL | wxICON_INFORMATION);
    EXPECT_EQ(boxes.boxes[1].message, "Abgebrochen.");
    EXPECT_GT(ticksWhileTesting, 10u) << "the page stood still while the server was tested";
    EXPECT_EQ(servers.ftp.GetConnections(), 1u);
    EXPECT_TRUE(wxFileExists(wxFileName(servers.ssh.FilePath("bestellungen"), base + "-0.dat").GetFullPath()));
}

// "Abbrechen" while the package's server is tested (under the default
// time-outs, which would let the test wait half a minute) ends the attempt
// within a second.
TEST_F(ExportDialogDefaultPortGuiTest, CancelWhileTheServerIsTestedEndsTheAttemptWithinASecond)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the upload servers listen on ports 21 and 22, which only root may bind";
    const SilentFtpServers servers;
    ASSERT_TRUE(servers.AreRunning());
    ASSERT_TRUE(wxFileName::Mkdir(servers.ssh.FilePath("bestellungen"), 0755, wxPATH_MKDIR_FULL));
    MakeOrder(1);
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    long cancelTook = -1;
    RunPage([&](wxDialog& host, ExportDialog& page) {
        wxStopWatch sinceConnected;
        long cancelledAt = 0;
        const ActWhen cancel(
            [&] {
                if (servers.ftp.GetConnections() == 0)
                    sinceConnected.Start();
                return sinceConnected.Time() > 300;
            },
            [&] {
                cancelledAt = sinceConnected.Time();
                Press(page, ExportDialog::ID_CANCEL_TRANSFER);
            });
        ClickRadio(page, ExportDialog::ID_UPLOAD);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
        ASSERT_TRUE(cancel.Done());
        cancelTook = sinceConnected.Time() - cancelledAt;
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Abgebrochen.");
    EXPECT_GE(cancelTook, 0);
    EXPECT_LT(cancelTook, 1000);
}

// A web server that never answers the marker's upload: the upload fails at
// the stall time-out, is tried once more, and the attempt ends with the
// transfer message; the marker never arrives, so the print service takes
// nothing of the half-sent set.
TEST_F(ExportDialogDefaultPortGuiTest, AWebServerThatNeverAnswersEndsWithTheTransferMessage)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the upload servers listen on ports 21, 22 and 80, which only root may bind";
    TransferLimits::SetDefault({5, 2, 2});
    const SshServer ssh(DemoServer("127.0.0.3", 22));
    const FtpServer ftp(DemoServer(kFtpAddress, 21));
    const MisbehavingServer web(MisbehavingServer::Kind::Silent, DemoServer("127.0.0.4", 80));
    ASSERT_TRUE(ssh.IsRunning() && ftp.IsRunning() && web.IsRunning());
    ASSERT_TRUE(wxFileName::Mkdir(ssh.FilePath("bestellungen"), 0755, wxPATH_MKDIR_FULL));
    MakeOrder(1);
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    wxString base;
    const wxStopWatch watch;
    RunPage([&](wxDialog& host, ExportDialog& page) {
        ClickRadio(page, ExportDialog::ID_UPLOAD);
        ASSERT_TRUE(ExportAndWait(host, page, boxes, 1));
        base = page.GetBaseName();
        EXPECT_TRUE(host.IsModal());
    });
    EXPECT_LT(watch.Time(), 20000);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kTransferMessage));
    EXPECT_EQ(web.GetConnections(), 2u);
    EXPECT_TRUE(wxFileExists(wxFileName(ftp.FilePath("daten"), base + "-1.dat").GetFullPath()));
}
