#include "app/Application.h"
#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"

#include "book/Book.h"
#include "book/BookFactory.h"
#include "catalogue/BICCheck.h"
#include "catalogue/UserPrefs.h"
#include "editor/ColourChooser.h"
#include "workmodes/BookWorkMode.h"
#include "workmodes/GreetingcardWorkMode.h"

#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TestPaths.h"
#include "support/TempDir.h"
#include "support/WebServer.h"
#include "support/ZipFixture.h"
#include "support/windows/ColourDialogAnswer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include <string>

namespace {
// After start-up connected the web services, a BIC check runs inside the
// download dialog against the address the tenant's archive names.
bool BICChecksGoToTheTenantsAddressThroughTheDialog(const WebServer& server)
{
    TempDir program;
    const std::string address = server.Url("intern/biccheck.php").utf8_string();
    if (!WriteZip(program.Path("resource.db"),
                  {{"resource.xml", "<Resources><Strings><String name=\"url-biccheck\">" + address +
                                        "</String></Strings></Resources>"}}) ||
        !wxSetWorkingDirectory(program.GetPath()))
        return false;
    Application::ConnectWebServices();
    return GetBICServiceURL() == address && CheckBIC("COBADEFF") == kBICValid &&
           CheckBIC("BANKDEZZ") == kBICInvalid &&
           CountOccurrences(server.GetLog(), "biccheck.php?bic=COBADEFFXXX\"") == 1;
}

// The application is the document model's shell: once the demo tenant's
// resources are loaded, its book factory makes the tenant's products.
bool TheApplicationMakesTheBookFactoryFromTheResources()
{
    if (!wxSetWorkingDirectory(BinaryPath("program")))
        return false;
    Application application;
    if (ApplicationShell::Get() != &application || application.GetBookFactory() || application.IsSimpleSave())
        return false;
    if (!application.InitResources() || !application.GetBookFactory())
        return false;
    Book* book = application.GetBookFactory()->CreateBook("A4-hoch", "", "heft", 4);
    const bool made = book && !book->GetTemplateHash().empty();
    if (book)
        book->DecRef();
    return made;
}

// After start-up the photo book's work mode is current; the accessors look
// the others up by kind, keep the current one against null, and make the
// navigators in the application's style.
bool TheApplicationKeepsTheCurrentWorkModeAndMakesNavigators()
{
    if (!wxSetWorkingDirectory(BinaryPath("program")))
        return false;
    Application application;
    if (application.GetCurrentWorkMode() || application.GetGuiStyle() ||
        application.CreatePageNavigator(true, nullptr))
        return false;
    if (!application.InitResources() || !application.GetGuiStyle())
        return false;
    application.InitWorkModes();
    WorkMode* book = application.GetCurrentWorkMode();
    WorkMode* greetingCard = application.GetWorkMode(3);
    if (!dynamic_cast<BookWorkMode*>(book) || !dynamic_cast<GreetingcardWorkMode*>(greetingCard) ||
        application.GetWorkMode(7) || application.GetWorkMode(-1))
        return false;
    application.SetCurrentWorkMode(greetingCard);
    application.SetCurrentWorkMode(nullptr);
    if (application.GetCurrentWorkMode() != greetingCard)
        return false;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Lorvanta");
    PageNavigator* limited = greetingCard->CreateEditNavigator(frame);
    PageNavigator* unlimited = book->CreatePreviewNavigator(frame);
    const bool made = dynamic_cast<LimitedNavigator*>(limited) && dynamic_cast<UnlimitedNavigator*>(unlimited) &&
                      limited->GetParent() == frame && limited->GetName() == "PageNavigator" &&
                      unlimited->GetName() == "PageNavigator" && limited->GetStyle() == application.GetGuiStyle();
    frame->Destroy();
    return made;
}

// While the application lives, the editor's colour requests reach the
// program's chooser, which keeps the custom colours in the preferences.
bool TheEditorsColourChooserKeepsTheCustomColours()
{
    TempDir user;
    Application application;
    application.LoadUserPrefs(user.Path("lorvanta.xml"));
    ColourDialogAnswer answer(wxID_OK, *wxGREEN);
    return ChooseColour(nullptr, *wxRED) == *wxRED && answer.shown == 1 &&
           application.GetUserPrefs()->GetCustomColour(7) == *wxGREEN;
}
}

TEST(ApplicationGuiTest, WorkModesAndNavigators)
{
    EXPECT_IN_FRESH_PROCESS(TheApplicationKeepsTheCurrentWorkModeAndMakesNavigators());
}

TEST(ApplicationGuiTest, TheEditorsColourChooserIsTheProgramsOwn)
{
    EXPECT_IN_FRESH_PROCESS(TheEditorsColourChooserKeepsTheCustomColours());
}

TEST(ApplicationGuiTest, StartUpMakesTheBookFactory)
{
    EXPECT_IN_FRESH_PROCESS(TheApplicationMakesTheBookFactoryFromTheResources());
}

TEST(ApplicationGuiTest, WebServicesRunInTheDownloadDialog)
{
    NoSystemProxy noProxy;
    WebServer server;
    ASSERT_TRUE(server.IsRunning());
    EXPECT_IN_FRESH_PROCESS(BICChecksGoToTheTenantsAddressThroughTheDialog(server));
}

// A document handed over before the main window exists is kept as the
// command-line file, made absolute against the current folder.
bool AFileHandedOverBeforeTheWindowBecomesTheCommandLineFile()
{
    TempDir folder;
    if (!wxSetWorkingDirectory(folder.GetPath()))
        return false;
    Application application;
    application.MacOpenFile("fotos/../urlaub.lv");
    return application.GetCommandLineFile() == folder.Path("urlaub.lv");
}

TEST(ApplicationGuiTest, FileHandedOverBeforeTheWindowBecomesTheCommandLineFile)
{
    EXPECT_IN_FRESH_PROCESS(AFileHandedOverBeforeTheWindowBecomesTheCommandLineFile());
}
