// The application's current prices and the page-count change they open:
// the program folder's tenant names the stand-in's price list, the user's
// folder starts without a cached one, message boxes are answered by a
// modal-dialog hook and the page-count dialog is shown and pressed. Every
// check runs in a fresh process, where the resource registry reads the
// folder's archive.
#include "app/Application.h"

#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceModel.h"
#include "dialogs/ChangePriceDialog.h"
#include "editor/commands/DeleteCommand.h"

#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TenantProgramFolder.h"
#include "support/TestPaths.h"
#include "support/WebServer.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/filefn.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

namespace {

const char* const kPriceQuestion = "Keine aktuellen Preise gefunden. Um fortfahren zu können, muss die aktuelle "
                                   "Preisliste heruntergeladen werden.\nPreise jetzt herunterladen?";
const char* const kDownloadFailed =
    "Preise konnten nicht heruntergeladen werden.\nBitte überprüfen Sie Ihre Internetverbindung.";
const char* const kNoCurrentPrices = "Es konnten keine Preise für das gewählte Lorvanta ermittelt werden";

// The application with the main window's part counted.
class TestApplication : public Application
{
public:
    void ShowFirstPage(BookDocument*) override { ++firstPageShown; }
    bool ChoosePageCount(const Book& book, const PriceModel& prices, const wxString& title,
                         PageCountChoice& choice) override
    {
        ++pageCountDialogs;
        return Application::ChoosePageCount(book, prices, title, choice);
    }

    int firstPageShown = 0;
    int pageCountDialogs = 0;
};

// The document of a new 24-page hardcover book with its undo history.
class Document : public BookDocument
{
public:
    explicit Document(const BookFactory& factory)
    {
        SetCommandProcessor(OnCreateCommandProcessor());
        SetBook(factory.CreateBook("A4-hoch", "", "hard", 24));
    }
    BookRoot& Root() { return GetBook()->GetRoot(); }
};

std::vector<std::string> Messages(const BoxAnswers& answers)
{
    std::vector<std::string> messages;
    for (const BoxAnswers::Box& box : answers.boxes)
        messages.push_back(box.message.utf8_string());
    return messages;
}

// What the page-count dialog showed: its title and the row chosen.
struct ShownDialog
{
    wxString title;
    wxString row;
};

// Shows the page-count dialog, chooses the row of the page count, sets the
// page-number box and presses OK.
void ChooseInDialog(DialogAnswers& answers, unsigned pageCount, bool pageNumbers, ShownDialog* shown)
{
    answers.AnswerShown([=](wxDialog& dialog) {
        shown->title = dialog.GetTitle();
        auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow("listBox"));
        const wxString row = wxString::Format("%u Seiten (", pageCount);
        for (unsigned i = 0; i < list->GetCount(); ++i) {
            if (list->GetString(i).StartsWith(row)) {
                list->SetSelection(static_cast<int>(i));
                shown->row = list->GetString(i);
            }
        }
        dynamic_cast<wxCheckBox*>(dialog.FindWindow("check"))->SetValue(pageNumbers);
        SendClick(dialog.FindWindow(wxID_OK + 11000), wxPoint(5, 5));
        return static_cast<int>(wxID_NONE);
    });
}

class CurrentPricesGuiTest : public testing::Test
{
protected:
    // Enters the program folder, whose tenant fetches its price list from
    // pricePath on the stand-in and whose archive holds the demo layouts,
    // and starts the application as far as the prices and the page-count
    // dialog need it.
    bool Start(TestApplication& application, const std::string& pricePath)
    {
        const ZipMembers layouts = {{"layout.xml", ReadFileBytes(SourcePath("data/demo/layout.xml"))}};
        if (!EnterTenantProgramFolder(m_server, m_program, pricePath, layouts))
            return false;
        Application::ConnectWebServices();
        application.SetAppDisplayName("Lorvanta Demo");
        application.LoadUserPrefs(m_user.Path("lorvanta.xml"));
        application.LoadPriceList(CachePath());
        return application.MakeResourceServices();
    }

    wxString CachePath() const { return m_user.Path("lorvanta-cache7.xml"); }

    bool PricesAreAskedForAndTold();
    bool PageCountChangesAfterThePriceDialog();
    bool WithoutPricesTheDialogDoesNotOpen();

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_program;
    TempDir m_user;
};

bool CurrentPricesGuiTest::PricesAreAskedForAndTold()
{
    TestApplication application;
    EXPECT_TRUE(Start(application, "prices/lorvanta-prices.xml"));
    const struct
    {
        const char* scenario;
        std::vector<int> answers;
        std::vector<std::string> messages;
        size_t downloads;
        bool current;
    } steps[] = {
        {"good", {wxID_NO}, {kPriceQuestion}, 0, false},
        {"404", {wxID_YES, wxID_OK}, {kPriceQuestion, kDownloadFailed}, 1, false},
        {"html", {wxID_YES, wxID_OK}, {kPriceQuestion, kDownloadFailed}, 1, false},
        // The expired list is stored, but it gives no current prices.
        {"expired", {wxID_YES, wxID_OK}, {kPriceQuestion, kNoCurrentPrices}, 1, false},
        {"good", {wxID_YES}, {kPriceQuestion}, 1, true},
        // Current prices are answered at once, whatever the server would say.
        {"404", {}, {}, 0, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scenario);
        EXPECT_TRUE(m_server.ChooseScenario(std::string("prices=") + step.scenario));
        const size_t before = m_server.CountRequests("/prices/lorvanta-prices.xml");
        BoxAnswers boxes;
        for (int answer : step.answers)
            boxes.Answer(answer);
        const PriceModel* prices = application.EnsureCurrentPrices();
        EXPECT_EQ(prices != nullptr, step.current);
        EXPECT_TRUE(!prices || prices == application.GetPriceListFile()->GetPriceModel());
        EXPECT_EQ(Messages(boxes), step.messages);
        for (const BoxAnswers::Box& box : boxes.boxes) {
            EXPECT_EQ(box.caption, "Lorvanta Demo");
            const long kind =
                box.message.utf8_string() == kPriceQuestion ? wxYES_NO | wxICON_QUESTION : wxOK | wxICON_ERROR;
            EXPECT_EQ(box.style & kind, kind) << box.message;
        }
        EXPECT_EQ(m_server.CountRequests("/prices/lorvanta-prices.xml") - before, step.downloads);
    }
    EXPECT_EQ(ReadWholeFile(CachePath()), ReadWholeFile(SourcePath("data/demo/prices/lorvanta-prices.xml")))
        << "the current list is cached";
    return !HasFailure();
}

// The served list is the demo's with a 20-page row for the hardcover A4
// book, so that 24 pages can become 20.
bool CurrentPricesGuiTest::PageCountChangesAfterThePriceDialog()
{
    std::string prices = ReadWholeFile(SourcePath("data/demo/prices/lorvanta-prices.xml"));
    const std::string first = "<PageCount count=\"24\" price=\"2995\"";
    const size_t at = prices.find(first);
    EXPECT_NE(at, std::string::npos);
    prices.insert(at, "<PageCount count=\"20\" price=\"2695\" weight=\"800\" packing=\"150\"/>");
    EXPECT_TRUE(m_server.WriteFile("preise.xml", prices));
    TestApplication application;
    EXPECT_TRUE(Start(application, "files/preise.xml"));
    Document document(*application.GetBookFactory());
    BookRoot& root = document.Root();
    // A deleted box of the last page: undoing its deletion puts it back
    // onto that page.
    auto* box = new ImageElement(root, 100, 100, 200, 200);
    root.GetPage(23)->AddElement(box);
    document.GetCommandProcessor()->Submit(new DeleteCommand(document, *box));
    document.Modify(false);
    wxCommandProcessor& history = *document.GetCommandProcessor();
    const std::string removal = "Wenn Sie fortfahren, werden die Seiten 21 bis 24 gelöscht. Sind Sie sicher?";
    const struct
    {
        const char* name;
        unsigned pageCount;
        const char* row;
        std::vector<int> answers;
        std::vector<std::string> messages;
        unsigned pagesAfter;
        bool modified;
        int firstPageShown;
        bool undoable;
    } steps[] = {
        // The prices are downloaded first; the page numbers alone change.
        {"current count", 24, "24 Seiten (EUR 29,95)", {wxID_YES}, {kPriceQuestion}, 24, true, 0, true},
        {"20 pages, No", 20, "20 Seiten (EUR 26,95)", {wxID_NO}, {removal}, 24, false, 0, true},
        // The deleted box's page is gone with the history.
        {"20 pages, Yes", 20, "20 Seiten (EUR 26,95)", {wxID_YES}, {removal}, 20, true, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        document.Modify(false);
        ShownDialog shown;
        DialogAnswers dialog(DialogAnswers::For<ChangePriceDialog>());
        ChooseInDialog(dialog, step.pageCount, true, &shown);
        BoxAnswers boxes;
        for (int answer : step.answers)
            boxes.Answer(answer);
        document.ChangePageCount();
        EXPECT_EQ(shown.title.utf8_string(), "Seitenzahl ändern");
        EXPECT_EQ(shown.row, step.row);
        EXPECT_EQ(Messages(boxes), step.messages);
        for (const BoxAnswers::Box& box : boxes.boxes) {
            EXPECT_EQ(box.caption, "Lorvanta Demo");
            EXPECT_EQ(box.style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
        }
        EXPECT_EQ(root.GetPageCount(), step.pagesAfter);
        EXPECT_TRUE(root.HasPageNumbers());
        EXPECT_EQ(document.IsModified(), step.modified);
        EXPECT_EQ(application.firstPageShown, step.firstPageShown);
        EXPECT_EQ(history.CanUndo(), step.undoable);
    }
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(m_server.CountRequests("/files/preise.xml"), 1u) << "the cached prices serve again";
    EXPECT_EQ(application.pageCountDialogs, 3);
    return !HasFailure();
}

bool CurrentPricesGuiTest::WithoutPricesTheDialogDoesNotOpen()
{
    TestApplication application;
    EXPECT_TRUE(Start(application, "prices/lorvanta-prices.xml"));
    Document document(*application.GetBookFactory());
    const struct
    {
        const char* scenario;
        std::vector<int> answers;
    } cases[] = {
        {"good", {wxID_NO}},
        {"404", {wxID_YES, wxID_OK}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.scenario);
        EXPECT_TRUE(m_server.ChooseScenario(std::string("prices=") + step.scenario));
        BoxAnswers boxes;
        for (int answer : step.answers)
            boxes.Answer(answer);
        document.ChangePageCount();
        EXPECT_EQ(application.pageCountDialogs, 0);
        EXPECT_EQ(document.Root().GetPageCount(), 24u);
        EXPECT_FALSE(document.IsModified());
    }
    EXPECT_FALSE(wxFileExists(CachePath()));
    return !HasFailure();
}

} // namespace

TEST_F(CurrentPricesGuiTest, PricesAreAskedForAndTold)
{
    EXPECT_IN_FRESH_PROCESS(PricesAreAskedForAndTold());
}

TEST_F(CurrentPricesGuiTest, PageCountChangesAfterThePriceDialog)
{
    EXPECT_IN_FRESH_PROCESS(PageCountChangesAfterThePriceDialog());
}

TEST_F(CurrentPricesGuiTest, WithoutPricesTheDialogDoesNotOpen)
{
    EXPECT_IN_FRESH_PROCESS(WithoutPricesTheDialogDoesNotOpen());
}
