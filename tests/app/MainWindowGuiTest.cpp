// The main window with demo documents of several kinds: the pop-up menus'
// place, the save reminder, making a document current and closing it, the
// unit keys, ordering, the start requests and the document commands, the
// title after a save, and every page of every product within the designer.
#include "MainWindowFixture.h"
#include "PreviewPagingKeys.h"

#include "app/ImprintDialog.h"
#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/decorators/RenderableDecorator.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/TemplateManager.h"
#include "controls/CustomNotebook.h"
#include "controls/pickers/BackgroundSelectBox.h"
#include "controls/pickers/GroupedLayoutSelectBox.h"
#include "controls/pickers/ImageListBox.h"
#include "controls/pickers/ImageSelectBox.h"
#include "controls/pickers/TemplateObjectSelectBox.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/legends/LegendDecorator.h"
#include "editor/legends/LegendStrategy.h"
#include "editor/navigation/NavigationStrategy.h"
#include "editor/views/BookView.h"
#include "editor/views/EditorView.h"
#include "editor/views/MetaEditorView.h"
#include "support/WaitForEvents.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "workmodes/WorkMode.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// The document line while no document is open.
const char kNoDocument[] = "Keine Datei geöffnet";

// A window that notes where its pop-up menus would open instead of running
// the menu's own loop.
class PopupRecordingWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    wxMenu* shownMenu = nullptr;
    wxPoint shownAt;

protected:
    bool DoPopupMenu(wxMenu* menu, int x, int y) override
    {
        shownMenu = menu;
        shownAt = wxPoint(x, y);
        return true;
    }
};

class MainWindowPopupTest : public MainWindowTest
{
protected:
    MainWindow* MakeWindow() override
    {
        return new PopupRecordingWindow(m_style.get(), m_manager.get(), "Lorvanta-Designer");
    }
    PopupRecordingWindow& Window() { return static_cast<PopupRecordingWindow&>(*m_window); }
};

// Where a window's left edge and bottom lie in the frame's client area, by
// way of the screen.
wxPoint BelowLeftEdge(const wxWindow& frame, const wxWindow& button)
{
    return frame.ScreenToClient(button.GetScreenPosition()) + wxPoint(0, button.GetSize().GetHeight());
}

// What the page designer draws of its unit, from the outermost decorator
// (legend band, calendar month) in to the spread or page itself.
std::vector<const PrintableArea*> DrawnAreas(BookView& designer)
{
    auto* meta = dynamic_cast<MetaEditorView*>(&designer);
    auto* editing = dynamic_cast<EditorView*>(meta ? meta->GetActiveView() : &designer);
    std::vector<const PrintableArea*> areas;
    for (PrintableArea* area = editing ? editing->GetDecoratorStack()->GetOutermost() : nullptr; area;) {
        areas.push_back(area);
        auto* decorator = dynamic_cast<RenderableDecorator*>(area);
        area = decorator ? decorator->GetDecorated() : nullptr;
    }
    return areas;
}

} // namespace

TEST_F(MainWindowPopupTest, PopupMenusOpenAtTheLeftEdgeJustBelowTheirButtons)
{
    m_window->SetSize(wxRect(300, 200, 900, 700));
    m_window->Show();
    ASSERT_TRUE(WaitForEvents([this]() { return m_window->IsShownOnScreen(); }));

    const struct
    {
        int button;
        wxMenu* menu;
    } cases[] = {{MainWindow::ID_FILE_MENU, m_window->GetFileMenu()}, {MainWindow::ID_VIEW_MENU, m_window->GetViewMenu()}};
    for (const auto& c : cases) {
        PressButton(c.button);
        const wxWindow* button = m_window->FindWindow(c.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(Window().shownMenu, c.menu);
        EXPECT_EQ(Window().shownAt, BelowLeftEdge(*m_window, *button));
    }

    // A button inside nested panels: each panel's place counts.
    auto* outer = new wxPanel(m_window, wxID_ANY, wxPoint(40, 30), wxSize(300, 200));
    auto* inner = new wxPanel(outer, wxID_ANY, wxPoint(25, 17), wxSize(200, 100));
    auto* nested = new wxButton(inner, wxID_ANY, "Datei", wxPoint(11, 7), wxSize(80, 30));
    ASSERT_TRUE(WaitForEvents([nested]() { return nested->IsShownOnScreen(); }));
    EXPECT_EQ(m_window->PopupPositionOf(nested), wxPoint(76, 84));
    EXPECT_EQ(m_window->PopupPositionOf(nested), BelowLeftEdge(*m_window, *nested));
}

TEST_F(MainWindowTest, SaveReminderFollowsTheDocumentsChanges)
{
    wxTimer& timer = m_window->GetReminderTimer();
    FireReminder();
    EXPECT_FALSE(timer.IsRunning()) << "without a document";
    EXPECT_FALSE(m_window->IsReminderBarShown());

    BookDocument* document = OpenDemo("A4-hoch", "hard", 24);
    ASSERT_TRUE(document);
    EXPECT_TRUE(timer.IsRunning()) << "started when the document became current";
    timer.Stop();
    FireReminder();
    EXPECT_TRUE(timer.IsRunning()) << "an unchanged document restarts it";
    EXPECT_EQ(timer.GetInterval(), MainWindow::kReminderDelay);
    EXPECT_TRUE(timer.IsOneShot());
    EXPECT_FALSE(m_window->IsReminderBarShown());

    document->Modify(true);
    FireReminder();
    EXPECT_TRUE(m_window->IsReminderBarShown());
    EXPECT_FALSE(m_window->GetDocumentLine()->IsShown());
    EXPECT_FALSE(timer.IsRunning());

    PressButton(MainWindow::ID_NOT_NOW);
    EXPECT_FALSE(m_window->IsReminderBarShown());
    EXPECT_TRUE(m_window->GetDocumentLine()->IsShown());
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_TRUE(document->IsModified()) << "dismissing saves nothing";

    // "jetzt speichern" writes the changed document.
    FireReminder();
    ASSERT_TRUE(m_window->IsReminderBarShown());
    const wxString path = document->GetFilename();
    ASSERT_TRUE(wxRemoveFile(path));
    PressButton(MainWindow::ID_SAVE_NOW);
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(m_window->IsReminderBarShown());
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(MainWindowTest, MakingADocumentCurrentFollowsItsProductKind)
{
    const struct
    {
        const char* layout;
        const char* cover;
        unsigned pages;
        bool overviewOffered;
    } cases[] = {
        {"postkarte-a6", "keine", 0, false},
        {"A4-hoch", "hard", 24, true},
        {"wand-a3", "Spiralbindung", 12, true},
        {"klappkarte-a6", "keine", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        BookDocument* document = OpenDemo(c.layout, c.cover, c.pages);
        ASSERT_TRUE(document);
        ASSERT_EQ(m_window->GetCurrentDocument(), document);
        const Book& book = *document->GetBook();
        WorkMode* mode = m_shell->GetCurrentWorkMode();
        EXPECT_EQ(mode, FindWorkMode(static_cast<int>(book.GetRoot().GetPageLayout().GetProductType())));
        EXPECT_TRUE(m_window->GetViewMenu()->IsEnabled(MainWindow::ID_SHOW_PAGE_DESIGN));
        EXPECT_EQ(m_window->GetViewMenu()->IsEnabled(MainWindow::ID_SHOW_OVERVIEW), c.overviewOffered);
        EXPECT_TRUE(m_window->GetViewMenu()->IsChecked(MainWindow::ID_SHOW_PAGE_DESIGN));
        EXPECT_EQ(m_window->GetWorkNotebook()->GetSelection(), MainWindow::kPageDesign);
        ASSERT_TRUE(m_window->GetPageDesignerView());
        EXPECT_EQ(m_window->GetCurrentView(), m_window->GetPageDesignerView());
        EXPECT_EQ(m_window->GetPageDesignerView()->GetDocument(), document);
        EXPECT_EQ(m_window->GetPageDesignerView()->GetCurrentPage(), 0u);
        EXPECT_EQ(m_window->GetTitle(), wxString(c.layout) + ".lv - Lorvanta-Designer");
        EXPECT_EQ(m_window->GetDocumentLine()->GetLabelText(), mode->GetDescription(book));
        EXPECT_EQ(m_window->GetBackgroundsNotebook()->GetSelection(), 0) << "no template package";
        EXPECT_TRUE(m_window->GetReminderTimer().IsRunning());
    }

    // Closing forgets it: no views, no document, the title alone and the
    // document line of no document.
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    EXPECT_EQ(m_window->GetCurrentDocument(), nullptr);
    EXPECT_EQ(m_window->GetCurrentView(), nullptr);
    EXPECT_EQ(m_window->GetPageDesignerView(), nullptr);
    EXPECT_EQ(m_window->GetOverviewView(), nullptr);
    EXPECT_EQ(m_window->GetTitle(), "Lorvanta-Designer");
    EXPECT_EQ(m_window->GetDocumentLine()->GetLabelText(), wxString::FromUTF8(kNoDocument));
}

// A new book, calendar and canvas are named after their file as soon as they
// are saved: "Speichern" asks for the first name, "Speichern unter..." for
// another; the toolkit's own file dialog and save path run.
TEST_F(MainWindowTest, TheTitleNamesTheFileAtOnceAfterEverySave)
{
    const struct
    {
        const char* layout;
        const char* cover;
        unsigned pages;
    } products[] = {
        {"A4-hoch", "hard", 24},
        {"wand-a3", "Spiralbindung", 12},
        {"leinwand-30x20", "keine", 0},
    };
    for (const auto& product : products) {
        SCOPED_TRACE(product.layout);
        m_shell->newProduct = Make(product.layout, product.cover, product.pages).release();
        SendMenuCommand(wxID_NEW);
        BookDocument* document = m_window->GetCurrentDocument();
        ASSERT_TRUE(document) << "the new product is current";
        EXPECT_EQ(m_window->GetTitle(), document->GetUserReadableName() + " - Lorvanta-Designer");
        EXPECT_FALSE(m_window->GetTitle().StartsWith(product.layout));

        for (const auto& [command, name] : {std::pair{wxID_SAVE, wxString(product.layout) + ".lv"},
                                            std::pair{wxID_SAVEAS, wxString(product.layout) + " Kopie.lv"}}) {
            const wxString path = m_folder.Path(name);
            m_saved.Add(path);
            BoxAnswers files;
            files.Choose(path);
            ChooseItem(m_window->GetFileMenu(), command);
            EXPECT_TRUE(wxFileExists(path)) << name;
            EXPECT_FALSE(document->IsModified());
            EXPECT_EQ(m_window->GetTitle(), name + " - Lorvanta-Designer");
        }
    }
}

// Every unit of every demo product, the month pages of a wall calendar
// too, lies in the page designer where the customer can see it or scroll to
// it, in a window of a common screen's size.
TEST_F(MainWindowTest, EveryPageOfEveryDemoProductLiesWithinTheDesignersArea)
{
    const struct
    {
        const char* layout;
        const char* cover;
        unsigned pages;
    } products[] = {
        {"A4-hoch", "hard", 24},           {"quadrat-30", "hard", 24},      {"wand-a3", "Spiralbindung", 12},
        {"tisch-a5", "Spiralbindung", 12}, {"postkarte-a6", "keine", 0},    {"postkarte-quadrat", "keine", 0},
        {"grusskarte-a6", "keine", 0},     {"klappkarte-a6", "keine", 0},   {"flipchart-a5", "weiss", 0},
        {"flipchart-a4", "schwarz", 0},    {"leinwand-30x20", "4cm", 0},    {"leinwand-60x40", "2cm", 0},
    };
    m_window->SetSize(wxRect(0, 0, 1024, 768));
    m_window->Show();
    for (const auto& product : products) {
        ASSERT_TRUE(OpenDemo(product.layout, product.cover, product.pages)) << product.layout;
        HandlePendingEvents();
        PageEditor& canvas = *m_window->GetPageDesigner()->GetCanvas();
        BookView& designer = *m_window->GetPageDesignerView();
        for (size_t unit = 0; unit < designer.GetUnitCount(); ++unit) {
            SCOPED_TRACE(std::string(product.layout) + " unit " + std::to_string(unit));
            designer.SetCurrentUnit(unit);
            HandlePendingEvents();
            // The canvas paints the view into its client area.
            wxBitmap painted(canvas.GetClientSize());
            wxMemoryDC dc(painted);
            designer.OnDraw(&dc);
            const wxRect reachable(wxPoint(), canvas.GetVirtualSize());
            const std::vector<const PrintableArea*> areas = DrawnAreas(designer);
            ASSERT_FALSE(areas.empty());
            for (const PrintableArea* area : areas) {
                const wxRect drawn = area->GetBounds();
                EXPECT_TRUE(reachable.Contains(drawn))
                    << wxString(area->GetClassInfo()->GetClassName()).utf8_string() << " at " << drawn.x << "," << drawn.y << " " << drawn.width
                    << "x" << drawn.height << " outside " << reachable.width << "x" << reachable.height;
            }
        }
    }
}

// The demo folding card in the page designer: "zur Außenseite" shows the
// back and the front side by side, the back with the barcode on the left
// under "Rückseite"; "zur Innenseite" the two inner pages. Nothing follows
// the inside, and the four pages shown are the four the card is priced by.
TEST_F(MainWindowTest, FoldingCardShowsItsOutsideAndItsInsideTwoPagesEach)
{
    BookDocument* document = OpenDemo("klappkarte-a6", "keine", 0);
    ASSERT_TRUE(document);
    PageNavigator* navigator = m_window->GetPageDesigner()->GetNavigator();
    auto* designer = dynamic_cast<MetaEditorView*>(m_window->GetPageDesignerView());
    ASSERT_TRUE(navigator);
    ASSERT_TRUE(designer);
    std::set<const BookPage*> shown;
    for (const int button : {LimitedNavigator::kOutsideId, LimitedNavigator::kInsideId}) {
        SCOPED_TRACE(button);
        wxWindow* shownButton = navigator->FindWindow(button);
        ASSERT_TRUE(shownButton && shownButton->IsShown());
        wxCommandEvent press(wxEVT_BUTTON, button);
        press.SetEventObject(shownButton);
        shownButton->ProcessWindowEvent(press);
        HandlePendingEvents();
        auto* part = dynamic_cast<EditorView*>(designer->GetActiveView());
        ASSERT_TRUE(part);
        auto* spread = dynamic_cast<FacingPages*>(part->GetNavigationStrategy()->GetCurrentUnitNode());
        ASSERT_TRUE(spread);
        ASSERT_TRUE(spread->GetLeftPage());
        ASSERT_TRUE(spread->GetRightPage());
        shown.insert(spread->GetLeftPage());
        shown.insert(spread->GetRightPage());
        if (button != LimitedNavigator::kOutsideId)
            continue;
        EXPECT_EQ(spread->GetLeftPage()->GetPageKind(), kLastPage) << "the page with the barcode";
        ASSERT_TRUE(part->GetDecoratorStack()->GetLegend());
        EXPECT_EQ(part->GetDecoratorStack()->GetLegend()->GetStrategy().GetLeftText(), wxString::FromUTF8("Rückseite"));
    }
    EXPECT_EQ(designer->GetUnitCount(), 2u);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(document->GetBook()->GetRoot().GetProductPageCount(), 4u);
}

TEST_F(MainWindowTest, ABookFromATemplatePackageShowsThePackageUnderDownloads)
{
    TempDir templates;
    wxFFile index(templates.Path("fern.xml"), "wb");
    ASSERT_TRUE(index.Write(wxString("<Packages><Package name=\"Hochzeit\" displayName=\"Hochzeit\" "
                                     "baseURL=\"http://127.0.0.1:9/hochzeit\"><Background name=\"rosen.jpg\" "
                                     "displayName=\"Rosen\" previewImage=\"\" hash=\"\" layout=\"A4-hoch\"/>"
                                     "</Package></Packages>")) &&
                index.Close());
    TemplateManager manager(templates.Path("lokal.xml"), templates.Path("fern.xml"), templates.Path("Vorlagen"));
    manager.Reload();
    m_shell->templates = &manager;

    BookDocument* document = OpenDemo("A4-hoch", "hard", 24, "Hochzeit");
    EXPECT_TRUE(document);
    EXPECT_EQ(m_window->GetBackgroundsNotebook()->GetSelection(), 1);
    EXPECT_EQ(m_window->GetTemplateObjectPicker()->GetFolder(), "Hochzeit");
    m_manager->CloseDocuments(true);
    m_shell->templates = nullptr;
}

TEST_F(MainWindowTest, UnitKeysActOnlyWhileThePageDesignerIsShown)
{
    BookDocument* document = OpenDemo("A4-hoch", "hard", 24);
    ASSERT_TRUE(document);
    BookView* designer = m_window->GetPageDesignerView();
    ASSERT_TRUE(designer);
    const size_t units = designer->GetUnitCount();
    ASSERT_GT(units, 2u);

    const struct
    {
        int key;
        size_t expected;
    } steps[] = {
        {WXK_PAGEUP, 0},          {WXK_PAGEDOWN, 1},        {WXK_END, units - 1},
        {WXK_PAGEDOWN, units - 1}, {WXK_PAGEUP, units - 2}, {WXK_HOME, 0},
    };
    for (const auto& step : steps) {
        SendKeyEvent(m_window, wxEVT_CHAR_HOOK, step.key);
        EXPECT_EQ(designer->GetCurrentUnit(), step.expected) << "after key " << step.key;
    }

    ChooseItem(m_window->GetViewMenu(), MainWindow::ID_SHOW_OVERVIEW);
    ASSERT_EQ(m_window->GetWorkNotebook()->GetSelection(), MainWindow::kOverview);
    EXPECT_TRUE(m_window->GetViewMenu()->IsChecked(MainWindow::ID_SHOW_OVERVIEW));
    EXPECT_NE(m_window->GetCurrentView(), designer);
    SendKeyEvent(m_window, wxEVT_CHAR_HOOK, WXK_END);
    EXPECT_EQ(designer->GetCurrentUnit(), 0u) << "the overview is shown";

    ChooseItem(m_window->GetViewMenu(), MainWindow::ID_SHOW_PAGE_DESIGN);
    EXPECT_EQ(m_window->GetCurrentView(), designer);
    SendKeyEvent(m_window, wxEVT_CHAR_HOOK, WXK_END);
    EXPECT_EQ(designer->GetCurrentUnit(), units - 1);
}

TEST_F(MainWindowTest, OrderingSavesThenShowsTheOrderPageAndReturnsToThePageShownBefore)
{
    BookDocument* document = OpenDemo("A4-hoch", "hard", 24);
    ASSERT_TRUE(document);
    ChooseItem(m_window->GetViewMenu(), MainWindow::ID_SHOW_OVERVIEW);
    int pageDuringOrder = -1;
    m_window->SetOrderRunner([&](wxWindow* parent) {
        EXPECT_EQ(parent, m_window.get());
        pageDuringOrder = m_window->GetWorkNotebook()->GetSelection();
        return true;
    });
    m_window->GetReminderTimer().Stop();
    PressButton(MainWindow::ID_ORDER);
    EXPECT_EQ(pageDuringOrder, MainWindow::kOrderPage);
    EXPECT_EQ(m_window->GetWorkNotebook()->GetSelection(), MainWindow::kOverview);
    ASSERT_EQ(m_prefs.GetCartFiles().size(), 1u);
    EXPECT_EQ(m_prefs.GetCartFiles()[0], document->GetFilename());
    EXPECT_TRUE(m_window->GetReminderTimer().IsRunning());
}

TEST_F(MainWindowTest, ACancelledSaveStartsNoOrder)
{
    Book* product = Make("postkarte-a6", "keine", 0).release();
    m_shell->newProduct = product;
    SendMenuCommand(wxID_NEW);
    ASSERT_TRUE(m_window->GetCurrentDocument()) << "the new product is current";

    bool ordered = false;
    m_window->SetOrderRunner([&](wxWindow*) { return ordered = true; });
    BoxAnswers dialogs;
    dialogs.Answer(wxID_CANCEL);
    PressButton(MainWindow::ID_ORDER);
    EXPECT_EQ(dialogs.fileQuestions.size(), 1u) << "a new product is saved under a name first";
    EXPECT_FALSE(ordered);
    EXPECT_TRUE(m_prefs.GetCartFiles().empty());
    m_window->GetCurrentDocument()->Modify(false);
}

TEST_F(MainWindowTest, CtrlNWithACancelledWizardLeavesTheWindowEmptyButNewFileBringsTheStartPageBack)
{
    BookDocument* document = OpenDemo("klappkarte-a6", "keine", 0);
    ASSERT_TRUE(document);
    ASSERT_EQ(m_window->GetDocumentLine()->GetLabelText(), "Ohne Klappkarte A6");
    SendMenuCommand(wxID_NEW);
    EXPECT_EQ(m_shell->wizardRuns, 1);
    EXPECT_EQ(m_window->GetCurrentDocument(), nullptr);
    EXPECT_EQ(m_window->GetDocumentLine()->GetLabelText(), wxString::FromUTF8(kNoDocument))
        << "the closed product is named no longer";
    EXPECT_EQ(m_window->GetTitle(), "Lorvanta-Designer");
    EXPECT_EQ(startPagesShown, 0) << "the accelerator reaches the document manager alone";

    // From the file menu the start page follows; its postcard code makes the
    // postcard's work mode current and runs the new product's wizard.
    startCodes.push_back({6002, [this]() { m_shell->newProduct = Make("postkarte-a6", "keine", 0).release(); }});
    ChooseItem(m_window->GetFileMenu(), wxID_NEW);
    ASSERT_TRUE(WaitForEvents([this]() { return startPagesShown == 1 && m_window->GetCurrentDocument(); }));
    EXPECT_EQ(m_shell->wizardRuns, 3) << "the menu's own run, cancelled, then the start page's";
    EXPECT_EQ(m_shell->GetCurrentWorkMode(), FindWorkMode(2));
    EXPECT_EQ(m_window->GetWorkNotebook()->GetSelection(), MainWindow::kPageDesign);
    m_window->GetCurrentDocument()->Modify(false);
}

TEST_F(MainWindowTest, StartRequestsThatOpenNothingShowTheStartPageAgain)
{
    const wxString broken = m_folder.Path("kaputt.lv");
    ASSERT_TRUE(wxFile(broken, wxFile::write).Write(wxString("<Book><Seite")));
    const wxString text = m_folder.Path("notiz.txt");
    ASSERT_TRUE(wxFile(text, wxFile::write).Write(wxString("Lorvanta")));
    const struct
    {
        wxString file;
        size_t loaderMessages;
    } cases[] = {
        {m_folder.Path("fehlt.lv"), 1},
        {broken, 1},
        {text, 0},
        {wxString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BoxAnswers dialogs;
        for (size_t i = 0; i < c.loaderMessages; ++i)
            dialogs.Answer(wxID_OK);
        const int shown = startPagesShown;
        // The start page offers the photo book, whose wizard is cancelled;
        // the next start page opens a demo document.
        const wxString demo = Write("Urlaub.lv", "A4-hoch", "hard", 24);
        startCodes.push_back({6000, nullptr});
        startCodes.push_back({6011, [this, demo]() { PostStartRequest(demo); }});
        PostStartRequest(c.file);
        ASSERT_TRUE(WaitForEvents([&]() { return startPagesShown == shown + 2; }));
        HandlePendingEvents();
        EXPECT_EQ(dialogs.boxes.size(), c.loaderMessages) << "the loader's own message only";
        ASSERT_TRUE(m_window->GetCurrentDocument());
        EXPECT_EQ(m_window->GetCurrentDocument()->GetFilename(), demo) << "the file handed to the start page";
        EXPECT_EQ(m_window->GetShownStartPage(), nullptr);
        ASSERT_TRUE(m_manager->CloseDocuments(true));
    }
}

TEST_F(MainWindowTest, AStartPageEndingWithAnUnknownCodeClosesTheWindow)
{
    for (int code : {6007, 6009, 0}) {
        SCOPED_TRACE(code);
        if (!m_window || m_window->IsBeingDeleted()) {
            // The closed window's document manager has let its template go.
            m_window = MakeWindow();
            m_shell->window = m_window;
            m_window->SetStartPageMaker([this, code](const GuiStyle* style, MainDialog* host) -> EntryDialog* {
                ++startPagesShown;
                return new TestStartPage(style, host, code, nullptr);
            });
        } else {
            startCodes.push_back({code, nullptr});
        }
        const int shown = startPagesShown;
        PostStartRequest();
        EXPECT_TRUE(WaitForEvents([this]() { return !m_window || m_window->IsBeingDeleted(); }));
        EXPECT_EQ(startPagesShown, shown + 1);
    }
}

TEST_F(MainWindowTest, PicturePickersFollowTheBooksFoldersAndMarkItsPictures)
{
    const wxString path = Write("Urlaub.lv", "A4-hoch", "hard", 24);
    // The second picker's folder is stored in the book when the user moves it.
    BookDocument* document = Open(path);
    ASSERT_TRUE(document);
    ImageSelectBox* second = m_window->GetImagePicker(1);
    second->SetFolder(m_folder.GetPath());
    wxCommandEvent moved(ImageFolderChangedEvent, MainWindow::ID_IMAGES_FIRST + 1);
    moved.SetEventObject(second);
    m_window->ProcessWindowEvent(moved);
    EXPECT_EQ(document->GetBook()->GetFolder(1), m_folder.GetPath());
    EXPECT_EQ(document->GetBook()->GetFolder(0), "");

    // Another picker's folder change (the layouts') stores nothing.
    wxCommandEvent other(ImageFolderChangedEvent, wxID_ANY);
    other.SetEventObject(second);
    m_window->ProcessWindowEvent(other);
    EXPECT_EQ(document->GetBook()->GetFolderCount(), 2u);
}

// The notebook pages the window does not show at start are made when first
// shown, or when an accessor asks for what they hold, and a picker made
// after a book was opened shows what it would have shown had it been there:
// the picture folder the book keeps, the book's layouts, the current view's
// range.
TEST_F(MainWindowTest, HiddenPagesAreMadeWhenFirstShownAndTakeOnTheOpenBook)
{
    CustomNotebook* pickers = m_window->GetPickerNotebook();
    CustomNotebook* work = m_window->GetWorkNotebook();
    const auto expectUnmade = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(pickers->IsPageMade(MainWindow::kPicturesPage));
        EXPECT_FALSE(pickers->IsPageMade(MainWindow::kLayoutsPage));
        EXPECT_FALSE(pickers->IsPageMade(MainWindow::kBackgroundsPage));
        EXPECT_FALSE(work->IsPageMade(MainWindow::kCoverDesign));
        EXPECT_TRUE(work->IsPageMade(MainWindow::kOverview));
        EXPECT_TRUE(m_window->FindWindow(MainWindow::ID_IMAGES_FIRST));
        EXPECT_FALSE(m_window->FindWindow(MainWindow::ID_IMAGES_FIRST + 1));
        EXPECT_FALSE(m_window->FindWindow(MainWindow::ID_IMAGES_FIRST + 2));
    };
    expectUnmade("at start");

    const wxString path = Write("Ordner.lv", "A4-hoch", "hard", 24, wxString(),
                                [this](Book& book) { book.SetFolder(2, m_folder.GetPath()); });
    ASSERT_TRUE(Open(path));
    expectUnmade("with a book open");

    ImageSelectBox* third = m_window->GetImagePicker(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetFolder(), m_folder.GetPath());
    EXPECT_EQ(m_window->FindWindow(MainWindow::ID_IMAGES_FIRST + 2), third);
    EXPECT_EQ(third->GetParent(), m_window->GetImagePicker(0)->GetParent());

    ASSERT_TRUE(m_window->GetCurrentView());
    const int range = m_window->GetCurrentView()->GetRangeMask();
    ASSERT_NE(range, 0) << "a range the pickers do not start with";
    pickers->SetSelection(MainWindow::kLayoutsPage);
    ASSERT_TRUE(pickers->IsPageMade(MainWindow::kLayoutsPage));
    EXPECT_TRUE(pickers->GetPage(MainWindow::kLayoutsPage)->IsShown());
    EXPECT_EQ(m_window->GetLayoutPicker()->GetRangeFilter(), range);
    EXPECT_GT(m_window->GetLayoutPicker()->GetList()->GetItemCount(), 0u) << "the book's layouts";
    EXPECT_EQ(m_window->GetBackgroundPicker()->GetRangeFilter(), range);

    work->SetSelection(MainWindow::kCoverDesign);
    ASSERT_TRUE(m_window->GetCoverDesigner());
    EXPECT_TRUE(m_window->GetCoverDesigner()->IsShown());
    EXPECT_EQ(m_window->GetCurrentView(), m_window->GetCoverDesigner()->GetView());
}

// On GTK a frame's keys would take these from a focused text field; the
// field keeps them for its text, and elsewhere they page the designer.
TEST_F(MainWindowTest, RealPointerAndKeysActOnAFocusedTextFieldAndOnTheDesignerElsewhere)
{
    BookDocument* document = OpenShownDemoBook();
    ASSERT_TRUE(document);
    BookView* designer = m_window->GetPageDesignerView();
    ASSERT_TRUE(designer);
    // A page field as the navigator has one.
    auto* field = new wxTextCtrl(m_window, wxID_ANY, "12", wxPoint(400, 8), wxSize(80, -1));
    designer->SetCurrentUnit(3);

    const struct
    {
        int key;
        int modifiers;
        std::function<bool()> done;
    } fieldKeys[] = {
        {WXK_HOME, wxMOD_NONE, [field]() { return field->GetInsertionPoint() == 0; }},
        {WXK_END, wxMOD_NONE, [field]() { return field->GetInsertionPoint() == 2; }},
        {'a', wxMOD_CONTROL, [field]() { return field->GetStringSelection() == "12"; }},
        {'x', wxMOD_CONTROL, [field]() { return field->GetValue().empty(); }},
        {'v', wxMOD_CONTROL, [field]() { return field->GetValue() == "12"; }},
        {WXK_PAGEUP, wxMOD_NONE, []() { return true; }},
    };
    for (const auto& key : fieldKeys) {
        SCOPED_TRACE(key.key);
        ASSERT_TRUE(PressRealKey(field, key.key, key.modifiers));
        EXPECT_TRUE(WaitForEvents(key.done, 5000));
        HandlePendingEvents();
        EXPECT_EQ(designer->GetCurrentUnit(), 3u) << "the designer stays";
    }

    // Outside a text field the same keys page the designer.
    wxWindow* elsewhere = m_window->GetPageDesigner()->GetCanvas();
    ASSERT_TRUE(PressRealKey(elsewhere, WXK_END));
    EXPECT_TRUE(WaitForEvents([&]() { return designer->GetCurrentUnit() == designer->GetUnitCount() - 1; }, 5000));
    ASSERT_TRUE(PressRealKey(elsewhere, WXK_HOME));
    EXPECT_TRUE(WaitForEvents([&]() { return designer->GetCurrentUnit() == 0; }, 5000));
}

// The preview over the real main window pages with its own keys, and the
// page designer behind it stays where it was. Closing the preview leaves
// the focus nowhere in the main window, which was disabled meanwhile; its
// keys still act: Ctrl+S, typed wherever the focus now is, saves.
TEST_F(MainWindowTest, RealPointerPreviewPagesWithItsKeysAndTheWindowKeepsItsOwn)
{
    BookDocument* document = OpenShownDemoBook();
    ASSERT_TRUE(document);
    BookView* designer = m_window->GetPageDesignerView();
    ASSERT_TRUE(designer);
    designer->SetCurrentUnit(3);
    ChooseItem(m_window->GetViewMenu(), MainWindow::ID_PREVIEW);
    PreviewDialog* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* shown = dynamic_cast<PreviewDialog*>(window))
            preview = shown;
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->GetParent(), m_window);
    ExpectPagingKeysMoveThePreview(*preview, [designer] {
        HandlePendingEvents();
        EXPECT_EQ(designer->GetCurrentUnit(), 3u) << "the designer stays";
    });
    preview->Close();
    ASSERT_TRUE(WaitForEvents([preview] { return !wxTopLevelWindows.Find(preview); }, 5000));
    EXPECT_TRUE(m_window->IsEnabled());

    document->Modify(true);
    ASSERT_TRUE(PressRealKeyWhereTheFocusIs(m_window, 's', wxMOD_CONTROL));
    EXPECT_TRUE(WaitForEvents([document] { return !document->IsModified(); }, 10000)) << "Ctrl+S saved";
}

// A picker page that held the focus goes out of sight when another picker
// tab is chosen, and takes the focus with it; the main window's keys still
// act: Ctrl+O asks for the file to open.
TEST_F(MainWindowTest, RealPointerKeysActAfterThePickerWithTheFocusWentOutOfSight)
{
    ASSERT_TRUE(OpenShownDemoBook());
    ImageListBox* pictures = m_window->GetImagePicker(0)->GetList();
    ASSERT_TRUE(WaitForEvents([pictures] { return pictures->IsShownOnScreen(); }, 5000));
    pictures->SetFocus();
    HandlePendingEvents();
    m_window->GetPickerNotebook()->SetSelection(MainWindow::kLayoutsPage);
    HandlePendingEvents();
    EXPECT_FALSE(pictures->IsShownOnScreen());

    BoxAnswers dialogs;
    dialogs.Answer(wxID_CANCEL);
    ASSERT_TRUE(PressRealKeyWhereTheFocusIs(m_window, 'o', wxMOD_CONTROL));
    EXPECT_TRUE(WaitForEvents([&dialogs] { return dialogs.fileQuestions.size() == 1; }, 5000))
        << "the file dialog of Ctrl+O";
}

// The about command (Ctrl+I, "Über %s") shows the imprint with the system
// lines; "Hilfe" on a book from a template package shows the help text.
TEST_F(MainWindowTest, ImprintAndPackageHelpOpenTheTextDialog)
{
    struct Shown
    {
        wxString title;
        wxString text;
    };
    std::vector<Shown> shown;
    DialogAnswers dialogs(DialogAnswers::For<ImprintDialog>());
    const auto note = [&shown](wxDialog& dialog) {
        auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("CustomTextCtrl"));
        shown.push_back({dialog.GetTitle(), text ? text->GetValue() : wxString()});
        return wxID_CANCEL;
    };
    dialogs.AnswerShown(note).AnswerShown(note);

    SendMenuCommand(wxID_ABOUT);
    ASSERT_TRUE(OpenDemo("A4-hoch", "hard", 24, "Hochzeit"));
    PressButton(MainWindow::ID_HELP);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Impressum");
    EXPECT_NE(shown[0].text.Find("\n\nSystem-Info\n"), wxNOT_FOUND);
    EXPECT_EQ(shown[1].title, "Anleitung");
    EXPECT_TRUE(shown[1].text.StartsWith("So gestalten Sie Ihr Produkt:"));
    EXPECT_EQ(shown[1].text.Find("System-Info"), wxNOT_FOUND);
}

// "Andere Datei öffnen..." closes the changed document only when the user
// lets it; refused, the document stays and no start page follows.
TEST_F(MainWindowTest, OpenOtherKeepsAChangedDocumentWhenClosingIsRefused)
{
    BookDocument* document = OpenDemo("A4-hoch", "hard", 24);
    ASSERT_TRUE(document);
    document->Modify(true);
    {
        BoxAnswers dialogs;
        dialogs.Answer(wxID_CANCEL);
        ChooseItem(m_window->GetFileMenu(), wxID_OPEN);
        EXPECT_EQ(dialogs.boxes.size(), 1u) << "the question whether to save";
    }
    HandlePendingEvents();
    EXPECT_EQ(m_window->GetCurrentDocument(), document);
    EXPECT_EQ(startPagesShown, 0);

    // Let go, the start page comes back.
    document->Modify(false);
    startCodes.push_back({6011, [this]() { PostStartRequest(m_saved[0]); }});
    ChooseItem(m_window->GetFileMenu(), wxID_OPEN);
    ASSERT_TRUE(WaitForEvents([this]() { return startPagesShown == 1 && m_window->GetCurrentDocument(); }));
    EXPECT_EQ(m_window->GetCurrentDocument()->GetFilename(), m_saved[0]);
}
