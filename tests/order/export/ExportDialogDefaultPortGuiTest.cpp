// The export page's upload way to the demo tenant's servers: the order file
// by SFTP, the package by FTP and the marker by HTTP, each arriving intact,
// and the order dialog ending with the tenant's text.
#include "ExportPageFixture.h"

#include "DemoUploadServers.h"

#include "foundation/Network.h"
#include "platform/SshKnownHosts.h"

#include "support/NoSystemProxy.h"

#include <wx/filename.h>

#include <unistd.h>

namespace {
std::set<std::string> Names(const wxString& folder)
{
    wxArrayString names;
    ListPlainFiles(folder, names);
    std::set<std::string> result;
    for (const wxString& name : names)
        result.insert(name.utf8_string());
    return result;
}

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
    ASSERT_TRUE(wxFileName::Mkdir(servers.ssh.FilePath("bestellungen"), 0755, wxPATH_MKDIR_FULL));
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

    const wxString orders = servers.ssh.FilePath("bestellungen");
    const wxString data = servers.ftp.FilePath("daten");
    std::set<std::string> arrived = Names(orders);
    for (const std::string& name : Names(data))
        arrived.insert(name);
    const wxString marker = servers.web.UploadPath(base + "-N.dat");
    if (wxFileExists(marker))
        arrived.insert((base + "-N.dat").utf8_string());
    ExpectOrderFileSet(
        base, 1,
        [&](const wxString& name) {
            if (name.EndsWith("-0.dat"))
                return wxFileName(orders, name).GetFullPath();
            return name.EndsWith("-N.dat") ? marker : wxFileName(data, name).GetFullPath();
        },
        arrived);
    EXPECT_EQ(servers.web.CountRequests("/fertig/melden.php/"), 1u);
}
