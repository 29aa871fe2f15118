#include "ProgramHarness.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "book/document/BookDocument.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/MainDialog.h"
#include "wizard/WelcomeDialog.h"

#include "support/FreshProcess.h"
#include "support/RunTool.h"
#include "support/TestPaths.h"
#include "support/ZipFixture.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/ToolkitWarnings.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/translation.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {
const char* const kBookName = "gruss.lv";

// The demo tenant's greeting card, as a document of the user's.
bool PutDemoBook(const ProgramHarness& harness)
{
    return wxCopyFile(BinaryPath("demo-template-books/karten/gruss.lv"), harness.DocumentPath(kBookName));
}

// Where in the stand-in's log the request for path first stands; npos when never.
size_t RequestAt(const ProgramHarness& harness, const std::string& path)
{
    return harness.GetServer().GetLog().find("\"" + path);
}

wxString OpenDocumentPath(Application& application)
{
    auto* window = dynamic_cast<MainWindow*>(application.GetMainWindow());
    BookDocument* document = window ? window->GetCurrentDocument() : nullptr;
    return document ? document->GetFilename() : wxString();
}

// Runs the program with the arguments until its start page shows and quits
// there, as the user would; fails the test when it did not get so far.
void QuitAtTheStartPage(ProgramHarness& harness, const std::vector<std::string>& arguments = {})
{
    bool quit = false;
    const bool started = harness.Run(arguments, [&](Application&) {
        if (!quit && ProgramHarness::FindWindow(WelcomeDialog::ID_OPEN_MARKED))
            quit = ProgramHarness::Press(wxID_CANCEL);
        return false;
    });
    EXPECT_TRUE(started);
    EXPECT_TRUE(quit);
}

// Whether a GL library is mapped into this process.
bool GlLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/libGL") != std::string::npos)
            return true;
    }
    return false;
}

// The toolkit starts without probing the display's OpenGL support, so no GL
// driver is loaded; the switch that told it so is gone again once it has
// started (programs the designer starts see the environment as it was),
// and a switch the user set stays as it was.
bool ToolkitStartsWithoutOpenGl(const std::optional<std::string>& userSwitch)
{
    ScopedEnvironmentVariable gl("GDK_GL", userSwitch);
    ProgramHarness harness;
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    bool quit = false;
    bool glLoaded = true;
    std::optional<std::string> switchSeen;
    const bool started = harness.Run({}, [&](Application&) {
        if (!quit && ProgramHarness::FindWindow(WelcomeDialog::ID_OPEN_MARKED)) {
            glLoaded = GlLoaded();
            if (const char* value = std::getenv("GDK_GL"))
                switchSeen = value;
            quit = ProgramHarness::Press(wxID_CANCEL);
        }
        return false;
    });
    EXPECT_TRUE(started);
    EXPECT_TRUE(quit);
    EXPECT_EQ(switchSeen, userSwitch);
    if (!userSwitch) {
        EXPECT_FALSE(glLoaded);
    }
    return !testing::Test::HasFailure();
}

// A start lays the main window out at its own size before the toolkit
// shows it: no text field gets less room than the toolkit needs to draw it
// (the toolkit warns "... allocation ..." once per field and layout).
bool StartGivesEveryControlItsRoom()
{
    if (!ToolkitWarnings::Record("Gtk"))
        return false;
    ProgramHarness harness;
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    QuitAtTheStartPage(harness);
    for (const std::string& warning : ToolkitWarnings::Recorded()) {
        EXPECT_EQ(warning.find("allocat"), std::string::npos) << warning;
    }
    return !testing::Test::HasFailure();
}

// With the checks not due, the program fetches only the missing price list
// and template index, shows the welcome page with the history's files,
// opens the marked one (the most recent), and at the end writes the history
// back in its order.
bool StartPageOpensARecentBookAndTheHistoryGoesBack()
{
    ProgramHarness harness;
    const wxString book = harness.DocumentPath(kBookName);
    const wxString older = harness.DocumentPath("aelter.lv");
    const wxString oldest = harness.DocumentPath("am-aeltesten.lv");
    if (!harness.IsReady() || !PutDemoBook(harness) || !wxCopyFile(book, older) || !wxCopyFile(book, oldest) ||
        !harness.WritePreferences({book, older, oldest}, true))
        return false;
    int listed = -1;
    wxString opened;
    wxString ctrl;
    const bool started = harness.Run({}, [&](Application& application) {
        // The menus' accelerators are written with the toolkit's German
        // key names.
        ctrl = wxGetTranslation("Ctrl+", wxString(), "keyboard key");
        opened = OpenDocumentPath(application);
        if (!opened.empty())
            return true;
        auto* list = dynamic_cast<ImageListBox*>(ProgramHarness::FindWindow(WelcomeDialog::ID_RECENT_FILES));
        if (list && listed < 0) {
            listed = static_cast<int>(list->GetItemCount());
            ProgramHarness::Press(WelcomeDialog::ID_OPEN_MARKED);
        }
        return false;
    });
    const std::string prefs = ReadFileBytes(harness.UserFile("lorvanta.xml"));
    std::string history = "<History>";
    for (const wxString& file : {book, older, oldest})
        history += "<File><![CDATA[" + file.utf8_string() + "]]></File>\n";
    history += "</History>";
    EXPECT_TRUE(started);
    EXPECT_EQ(ctrl, "Strg+");
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(opened, book);
    EXPECT_NE(prefs.find(history), std::string::npos) << prefs;
    EXPECT_NE(RequestAt(harness, "/prices/lorvanta-prices.xml"), std::string::npos);
    EXPECT_NE(RequestAt(harness, "/templates/index.xml"), std::string::npos);
    EXPECT_EQ(RequestAt(harness, "/update/update.xml"), std::string::npos);
    return !testing::Test::HasFailure();
}

// On a fresh machine every check is due: price list, template index and
// update list, in this order; quitting on the start page ends the program,
// whose preferences then hold the check's time.
bool DueChecksRunInOrderAndQuittingEndsTheProgram()
{
    ProgramHarness harness;
    if (!harness.IsReady())
        return false;
    bool quit = false;
    const bool started = harness.Run({}, [&](Application&) {
        if (!quit && ProgramHarness::FindWindow(WelcomeDialog::ID_OPEN_MARKED))
            quit = ProgramHarness::Press(wxID_CANCEL);
        return false;
    });
    const size_t prices = RequestAt(harness, "/prices/lorvanta-prices.xml");
    const size_t index = RequestAt(harness, "/templates/index.xml");
    const size_t update = RequestAt(harness, "/update/update.xml");
    EXPECT_TRUE(started);
    EXPECT_TRUE(quit);
    EXPECT_LT(prices, index);
    EXPECT_LT(index, update);
    EXPECT_NE(update, std::string::npos);
    EXPECT_NE(ReadFileBytes(harness.UserFile("lorvanta.xml")).find("lastUpdate=\""), std::string::npos);
    EXPECT_TRUE(wxFileExists(harness.UserFile("lorvanta-cache7.xml")));
    return !testing::Test::HasFailure();
}

// A file on the command line is taken relative to the program's folder and
// opened without a start page; one no document template takes leads to the
// start page.
bool CommandLineFileIsOpenedFromTheProgramFolder()
{
    ProgramHarness harness;
    if (!harness.IsReady() || !PutDemoBook(harness) || !harness.WritePreferences({}, true))
        return false;
    bool startPage = false;
    wxString opened;
    const bool started = harness.Run({std::string("../documents/") + kBookName}, [&](Application& application) {
        startPage |= ProgramHarness::FindWindow(WelcomeDialog::ID_OPEN_MARKED) != nullptr;
        opened = OpenDocumentPath(application);
        return !opened.empty();
    });
    EXPECT_TRUE(started);
    EXPECT_FALSE(startPage);
    EXPECT_EQ(opened, harness.DocumentPath(kBookName));
    return !testing::Test::HasFailure();
}

bool BadCommandLineFileLeadsToTheStartPage()
{
    ProgramHarness harness;
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    QuitAtTheStartPage(harness, {"kein-buch.txt"});
    return !testing::Test::HasFailure();
}

// An unreadable file in the per-user folder gives the defaults: the program
// still reaches its start page. Unreadable preferences make the checks due
// and are kept aside when the new ones are written; an unreadable cached
// price list leads to the price question (declined here, twice).
enum class Unreadable { kPreferences, kPriceList, kTemplateIndex };

bool UnreadableUserFileGivesDefaults(Unreadable which)
{
    ProgramHarness harness;
    const char* const garbage = "<UserPrefs><History><File>";
    const wxString names[] = {"lorvanta.xml", "lorvanta-cache7.xml", "lorvanta-tcache.xml"};
    const wxString file = harness.UserFile(names[static_cast<int>(which)]);
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    std::ofstream(file.fn_str()) << garbage;
    BoxAnswers boxes;
    // Asked by start-up and again by the start page's price notice.
    if (which == Unreadable::kPriceList)
        boxes.Answer(wxID_NO).Answer(wxID_NO);
    QuitAtTheStartPage(harness);
    if (which == Unreadable::kPreferences) {
        EXPECT_EQ(ReadFileBytes(file + ".defekt"), garbage);
        EXPECT_NE(RequestAt(harness, "/update/update.xml"), std::string::npos);
    }
    if (which == Unreadable::kPriceList && !boxes.boxes.empty()) {
        EXPECT_TRUE(boxes.boxes[0].message.StartsWith("Keine aktuellen Preise gefunden."));
    }
    return !testing::Test::HasFailure();
}

// A second start of the program with a document, while the first shows its
// start page, hands the document to the first and ends; the first opens it.
bool SecondStartHandsItsDocumentToTheRunningProgram()
{
    ProgramHarness harness;
    if (!harness.IsReady() || !PutDemoBook(harness) || !harness.WritePreferences({}, true))
        return false;
    const wxString book = harness.DocumentPath(kBookName);
    std::thread second;
    int secondStatus = -2;
    wxString opened;
    const bool started = harness.Run({}, [&](Application& application) {
        if (!second.joinable() && ProgramHarness::FindWindow(WelcomeDialog::ID_OPEN_MARKED))
            second = std::thread([&] { secondStatus = RunTool({harness.GetProgramPath().utf8_string(),
                                                              book.utf8_string()}); });
        opened = OpenDocumentPath(application);
        return !opened.empty();
    });
    if (second.joinable())
        second.join();
    EXPECT_TRUE(started);
    EXPECT_EQ(opened, book);
    // The second start ended without a main loop: not a success.
    EXPECT_NE(secondStatus, 0);
    EXPECT_NE(secondStatus, -1);
    return !testing::Test::HasFailure();
}

// Without a complete resource archive start-up shows the one error box and
// ends before any window or file is made.
bool BrokenArchiveEndsStartUpWithTheBox(bool missing)
{
    ProgramHarness harness;
    if (!harness.IsReady())
        return false;
    const wxString archive = wxPathOnly(harness.GetProgramPath()) + "/resource.db";
    wxRemoveFile(archive);
    if (!missing && !WriteZip(archive, {{"resource.xml", "<Resources><Strings/></Resources>"}}))
        return false;
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    const bool started = harness.Run({}, [](Application&) { return true; });
    EXPECT_FALSE(started);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    if (!boxes.boxes.empty()) {
        EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
        EXPECT_EQ(boxes.boxes[0].message, "Keine Layouts gefunden. Bitte installieren Sie das Programm neu.");
        EXPECT_TRUE(boxes.boxes[0].style & wxICON_ERROR);
    }
    EXPECT_FALSE(wxFileExists(harness.UserFile("lorvanta.xml")));
    EXPECT_EQ(harness.GetServer().GetLog().find("GET"), std::string::npos);
    return !testing::Test::HasFailure();
}

// The dialog's "Abbrechen" button clicked.
void CancelDialog(wxWindow& dialog)
{
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    dialog.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
}

// The photo-book button of the start page opens the photo book's wizard in
// the tenant's style; cancelling it leads back to the start page, and
// quitting there ends the program.
bool ProductButtonOpensTheWizardAndCancelLeadsBack()
{
    ProgramHarness harness;
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    enum { kStart, kWizard, kCancelled, kQuit } state = kStart;
    wxString title;
    int wizardTurns = 0;
    const bool started = harness.Run({}, [&](Application&) {
        if (state == kStart && ProgramHarness::FindWindow(WelcomeDialog::ID_BOOK)) {
            state = ProgramHarness::Press(WelcomeDialog::ID_BOOK) ? kWizard : kStart;
        } else if (state == kWizard) {
            // A few turns of its own loop first: the page is up.
            if (MainDialog* wizard = ProgramHarness::RunningDialog("Neu", wizardTurns)) {
                title = wizard->GetTitle();
                CancelDialog(*wizard);
                state = kCancelled;
            }
        } else if (state == kCancelled && ProgramHarness::FindWindow(WelcomeDialog::ID_BOOK)) {
            state = ProgramHarness::Press(wxID_CANCEL) ? kQuit : kCancelled;
        }
        return false;
    });
    EXPECT_TRUE(started);
    EXPECT_EQ(title, "Neues Lorvanta erstellen");
    EXPECT_EQ(state, kQuit);
    return !testing::Test::HasFailure();
}

// The program's messages that the toolkit's German catalog lacks come from
// its own catalog, which start-up finds in the program folder: the file
// chooser that the cart opens to add another saved product is titled in
// German, and so is the message of a book file that cannot be written.
bool ProgramMessagesMissingFromTheToolkitAreGerman()
{
    constexpr int kAddProduct = 7000;
    ProgramHarness harness;
    if (!harness.IsReady() || !harness.WritePreferences({}, true))
        return false;
    BoxAnswers boxes;
    boxes.Answer(wxID_CANCEL);
    enum { kStart, kCart, kAsked, kQuit } state = kStart;
    int turns = 0;
    wxString saveMessage;
    const bool started = harness.Run({}, [&](Application&) {
        if (state == kStart && ProgramHarness::FindWindow(WelcomeDialog::ID_SHOPPING_CART)) {
            saveMessage = _("Sorry, could not open this file for saving.");
            state = ProgramHarness::Press(WelcomeDialog::ID_SHOPPING_CART) ? kCart : kStart;
        } else if (state == kCart) {
            MainDialog* cart = ProgramHarness::RunningDialog("Warenkorb", turns);
            if (cart && ProgramHarness::Press(kAddProduct)) {
                CancelDialog(*cart);
                state = kAsked;
            }
        } else if (state == kAsked && ProgramHarness::FindWindow(WelcomeDialog::ID_SHOPPING_CART)) {
            state = ProgramHarness::Press(wxID_CANCEL) ? kQuit : kAsked;
        }
        return false;
    });
    EXPECT_TRUE(started);
    EXPECT_EQ(state, kQuit);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(boxes.fileQuestions.size(), 1u);
    if (!boxes.fileQuestions.empty()) {
        EXPECT_EQ(boxes.fileQuestions[0].message, wxString::FromUTF8("Datei auswählen"));
        EXPECT_EQ(boxes.fileQuestions[0].wildcard, "*.lv");
    }
    EXPECT_EQ(saveMessage, wxString::FromUTF8("Datei konnte nicht zum Speichern geöffnet werden."));
    return !testing::Test::HasFailure();
}
}

TEST(ProgramGuiTest, StartPageOpensARecentBookAndTheHistoryGoesBack)
{
    EXPECT_IN_FRESH_PROCESS(StartPageOpensARecentBookAndTheHistoryGoesBack());
}

TEST(ProgramGuiTest, ToolkitStartsWithoutOpenGlUnlessTheUserSaysOtherwise)
{
    EXPECT_IN_FRESH_PROCESS(ToolkitStartsWithoutOpenGl(std::nullopt));
    EXPECT_IN_FRESH_PROCESS(ToolkitStartsWithoutOpenGl(std::string("disable")));
}

TEST(ProgramGuiTest, StartGivesEveryControlItsRoom)
{
    EXPECT_IN_FRESH_PROCESS(StartGivesEveryControlItsRoom());
}

TEST(ProgramGuiTest, DueChecksRunInOrderAndQuittingEndsTheProgram)
{
    EXPECT_IN_FRESH_PROCESS(DueChecksRunInOrderAndQuittingEndsTheProgram());
}

TEST(ProgramGuiTest, CommandLineFileIsOpenedFromTheProgramFolder)
{
    EXPECT_IN_FRESH_PROCESS(CommandLineFileIsOpenedFromTheProgramFolder());
    EXPECT_IN_FRESH_PROCESS(BadCommandLineFileLeadsToTheStartPage());
}

TEST(ProgramGuiTest, SecondStartHandsItsDocumentToTheRunningProgram)
{
    EXPECT_IN_FRESH_PROCESS(SecondStartHandsItsDocumentToTheRunningProgram());
}

TEST(ProgramGuiTest, UnreadableUserFilesGiveDefaults)
{
    EXPECT_IN_FRESH_PROCESS(UnreadableUserFileGivesDefaults(Unreadable::kPreferences));
    EXPECT_IN_FRESH_PROCESS(UnreadableUserFileGivesDefaults(Unreadable::kPriceList));
    EXPECT_IN_FRESH_PROCESS(UnreadableUserFileGivesDefaults(Unreadable::kTemplateIndex));
}

TEST(ProgramGuiTest, BrokenArchiveEndsStartUpWithTheBox)
{
    EXPECT_IN_FRESH_PROCESS(BrokenArchiveEndsStartUpWithTheBox(true));
    EXPECT_IN_FRESH_PROCESS(BrokenArchiveEndsStartUpWithTheBox(false));
}

// The real executable answers a help request (on standard error) and ends
// without starting; a help request is no success.
TEST(ProgramGuiTest, ExecutableEndsAfterItsHelp)
{
    const int status = RunTool({BinaryPath("program/lorvanta-designer").utf8_string(), "--help"});
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1);
}

TEST(ProgramGuiTest, ProductButtonOpensTheWizardAndCancelLeadsBack)
{
    EXPECT_IN_FRESH_PROCESS(ProductButtonOpensTheWizardAndCancelLeadsBack());
}

TEST(ProgramGuiTest, ProgramMessagesMissingFromTheToolkitAreGerman)
{
    EXPECT_IN_FRESH_PROCESS(ProgramMessagesMissingFromTheToolkitAreGerman());
}
