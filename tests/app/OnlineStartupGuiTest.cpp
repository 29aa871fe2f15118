/*
 * Each test starts a program in a temporary program folder whose services are answered by a local
 * WebServer, then runs RunOnlineChecks against preference, price list and template files kept in a
 * temporary user folder. Start must come first: it sets up the program folder, connects the web
 * services and loads the preferences that Run reads and updates. A test body is a member function
 * returning one bool, which EXPECT_IN_FRESH_PROCESS checks. Check prints each failed step to
 * stderr and folds it into m_ok, so a body carries on past a failure and still reports it.
 */
#include "app/Application.h"
#include "app/OnlineStartup.h"

#include "catalogue/PriceListFile.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "foundation/URL.h"

#include "support/DownloadNow.h"
#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TenantProgramFolder.h"
#include "support/TestPaths.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/time.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
// A started program against the stand-in: the program folder with a tenant
// archive naming the stand-in's services and the build's installed update
// list, and a user folder with the preferences, price list, template index
// and templates folder.
class OnlineStartupGuiTest : public testing::Test
{
protected:
    // Returns false without connecting or loading if the program folder cannot be set up; the path
    // names the price list the tenant archive points at.
    bool Start()
    {
        if (!EnterTenantProgramFolder(m_server, m_program, "prices/lorvanta-prices.xml"))
            return false;
        Application::ConnectWebServices();
        m_prefs.Load();
        return true;
    }

    // One run of the start-up checks; the update question is answered No.
    wxString Run()
    {
        // The cache path is the same one m_templates was given as its second argument, so the
        // checks and the manager read and write one file.
        return RunOnlineChecks(m_prefs, m_prices, m_templates, m_user.Path("lorvanta-tcache.xml"),
                               [](const wxString&) { return false; });
    }

    bool Check(bool condition, const char* what)
    {
        // m_ok only ever goes from true to false, so one failed step makes the whole body return
        // false even though later steps still run.
        if (!condition)
            std::fprintf(stderr, "failed: %s\n", what);
        m_ok = m_ok && condition;
        return condition;
    }

    bool DueChecksFetchAndStoreEverything();
    bool ChecksThatAreNotDueFetchOnlyMissingFiles();
    bool AnswersThatDoNotReadKeepTheCacheAndTheModel();

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_program;
    TempDir m_user;
    // Members are built in declaration order: m_user must come before the three file objects that
    // take paths from it, and m_prefs before m_prices, which keeps its address.
    UserPrefsFile m_prefs{m_user.Path("lorvanta.xml")};
    PriceListFile m_prices{m_user.Path("lorvanta-cache7.xml"), &m_prefs};
    TemplateManager m_templates{m_user.Path("lorvanta-templates.xml"), m_user.Path("lorvanta-tcache.xml"),
                                m_user.Path("Lorvanta-Vorlagen")};
    bool m_ok = true;
};

bool OnlineStartupGuiTest::DueChecksFetchAndStoreEverything()
{
    Check(Start(), "start");
    Check(IsOnlineCheckDue(*m_prefs.GetUserPrefs()), "a first start is due");
    // Taken before Run, so a last update at or after this time shows that this run renewed it.
    const long long before = wxGetLocalTime();
    Check(Run().empty(), "the installed version is current");
    Check(ReadWholeFile(m_prices.GetPath()) == ReadWholeFile(SourcePath("data/demo/prices/lorvanta-prices.xml")),
          "the price list is stored");
    Check(m_prices.GetPriceModel() != nullptr, "and loaded");
    // The template index can only be stored if the build produced the demo index, so the file is
    // expected to exist exactly when it is served.
    const bool templatesServed = wxFileExists(BinaryPath("demo-web/templates/index.xml"));
    Check(wxFileExists(m_user.Path("lorvanta-tcache.xml")) == templatesServed, "the template index is stored");
    Check(!templatesServed || m_templates.FindPackage("urlaub"), "and the manager knows its packages");
    Check(m_prefs.GetUserPrefs()->GetLastUpdate() >= before, "the last update is renewed");
    UserPrefsFile written(m_user.Path("lorvanta.xml"));
    Check(written.Load() && written.GetUserPrefs()->GetLastUpdate() >= before, "and written");
    Check(m_server.CountRequests("/update/update.xml") == 1, "one update list request");

    Check(m_server.ChooseScenario("update=mandatory"), "scenario");
    // Clearing the last update makes the check due again, so this second Run asks for the update
    // list under the mandatory scenario; the list it hands over is then removed.
    m_prefs.GetUserPrefs()->SetLastUpdate(0);
    const wxString update = Run();
    Check(!update.empty() && wxFileExists(update), "a mandatory update hands over its list");
    wxRemoveFile(update);
    return m_ok;
}

bool OnlineStartupGuiTest::ChecksThatAreNotDueFetchOnlyMissingFiles()
{
    Check(Start(), "start");
    // Placeholder files plus a last update of now mean nothing is due, so the server log must stay
    // empty and the price list must keep these bytes.
    std::ofstream(m_prices.GetPath().fn_str()) << "<PriceList/>";
    std::ofstream(m_user.Path("lorvanta-tcache.xml").fn_str()) << "<Packages/>";
    m_prefs.GetUserPrefs()->SetLastUpdate(wxGetLocalTime());
    Check(Run().empty(), "no update");
    Check(m_server.GetLog().empty(), "nothing is fetched when nothing is due");
    Check(ReadWholeFile(m_prices.GetPath()) == "<PriceList/>", "the price list stays");

    // With the price list gone, only that file is fetched; the template index is still present,
    // and the update check is still not due.
    wxRemoveFile(m_prices.GetPath());
    Run();
    Check(m_server.CountRequests("/prices/lorvanta-prices.xml") == 1, "a missing price list is fetched");
    Check(m_server.CountRequests("/templates/index.xml") == 0, "the present template index is not");
    Check(m_server.CountRequests("/update/update.xml") == 0, "no update check");
    Check(m_prices.GetPriceModel() != nullptr, "the fetched price list is loaded");
    return m_ok;
}

// A portal page or a cut-off file in place of the price list or the template
// index: the cached files stay byte for byte, the loaded prices and template
// offers stay, nothing is left beside the files, and the next start checks
// again.
bool OnlineStartupGuiTest::AnswersThatDoNotReadKeepTheCacheAndTheModel()
{
    Check(Start(), "start");
    Check(wxFileExists(BinaryPath("demo-web/templates/index.xml")), "the demo templates are built");
    Run();
    const wxString indexPath = m_user.Path("lorvanta-tcache.xml");
    // The bytes, the model pointer and the sorted file list from the good run are what every bad
    // scenario below is compared against.
    const std::string prices = ReadWholeFile(m_prices.GetPath());
    const std::string index = ReadWholeFile(indexPath);
    const PriceModel* model = m_prices.GetPriceModel();
    Check(model && m_templates.FindPackage("urlaub"), "the good answers are loaded");
    wxArrayString files;
    wxDir::GetAllFiles(m_user.GetPath(), &files);
    files.Sort();

    for (const char* scenario : {"prices=html&templates=html", "prices=404&templates=cut"}) {
        std::fprintf(stderr, "scenario %s\n", scenario);
        Check(m_server.ChooseScenario(scenario), "scenario");
        // A last update of 1 makes the checks run in each scenario, and afterwards the preferences
        // on disk must still call for a check.
        m_prefs.GetUserPrefs()->SetLastUpdate(1);
        Check(Run().empty(), "no update");
        Check(ReadWholeFile(m_prices.GetPath()) == prices, "the cached price list stays");
        Check(ReadWholeFile(indexPath) == index, "the cached template index stays");
        Check(m_prices.GetPriceModel() == model, "the loaded prices stay");
        Check(m_templates.FindPackage("urlaub") != nullptr, "the template offers stay");
        wxArrayString after;
        wxDir::GetAllFiles(m_user.GetPath(), &after);
        after.Sort();
        Check(after == files, "no file is left beside them");
        UserPrefsFile written(m_user.Path("lorvanta.xml"));
        Check(written.Load() && IsOnlineCheckDue(*written.GetUserPrefs()), "the next start checks again");
    }
    return m_ok;
}
}

TEST_F(OnlineStartupGuiTest, DueChecksFetchAndStoreEverything)
{
    // Each body runs in its own process, so one test's connected services and preferences cannot
    // carry into another.
    EXPECT_IN_FRESH_PROCESS(DueChecksFetchAndStoreEverything());
}

TEST_F(OnlineStartupGuiTest, ChecksThatAreNotDueFetchOnlyMissingFiles)
{
    EXPECT_IN_FRESH_PROCESS(ChecksThatAreNotDueFetchOnlyMissingFiles());
}

TEST_F(OnlineStartupGuiTest, AnswersThatDoNotReadKeepTheCacheAndTheModel)
{
    EXPECT_IN_FRESH_PROCESS(AnswersThatDoNotReadKeepTheCacheAndTheModel());
}
