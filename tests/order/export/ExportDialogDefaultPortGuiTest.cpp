// The export page's upload way to the demo tenant's servers: the order file
// by SFTP, the package by FTP and the marker by HTTP, each arriving intact,
// and the order dialog ending with the tenant's text.
#include "ExportPageFixture.h"

#include "support/DemoUploadServers.h"

#include "foundation/Network.h"
#include "platform/SshKnownHosts.h"

#include "support/NoSystemProxy.h"

#include <wx/filename.h>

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
        SshKnownHosts::SetFile(wxString());
        CleanupNetwork();
        ExportPageTest::TearDown();
    }

    NoSystemProxy m_noSystemProxy;
    TempDir m_hosts;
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
