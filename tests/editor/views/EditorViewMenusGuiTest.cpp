// The context menus of the editing view: which menu each node shows, with
// its entries, ids, accelerators, enabled states and the history's undo and
// redo labels; the selection a right-click leaves; and what the entries do,
// chosen from the popped-up menu as a click would. Replacing the page layout
// also takes boxes out of the document that may still be selected: no
// operation may reach them afterwards.
#include "EditorViewShellFixture.h"

#include "book/BookRoot.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/TextElement.h"

#include "support/windows/BoxAnswers.h"

#include <wx/accel.h>

#include <string>
#include <utility>

namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// The entries of a menu as (id, label without accelerator); separators (0, "").
Entries EntriesOf(const wxMenu& menu)
{
    Entries entries;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            entries.emplace_back(0, "");
        else
            entries.emplace_back(item->GetId(), item->GetItemLabelText().utf8_string());
    }
    return entries;
}

// The entries the menus share.
namespace entry {
const std::pair<int, std::string> kLine{0, ""};
const std::pair<int, std::string> kUndo{6108, "Rückgängig"};
// The label it is made with; the history's label replaces it.
const std::pair<int, std::string> kRedo{6109, "Wiederherstellen"};
const std::pair<int, std::string> kRemoveImage{6112, "Bild entfernen"};
const std::pair<int, std::string> kBackgroundColour{6113, "Hintergrundfarbe..."};
const std::pair<int, std::string> kTransferColour{6115, "Farbe übertragen..."};
const std::pair<int, std::string> kProperties{6099, "Eigenschaften..."};
const std::pair<int, std::string> kToFront{6110, "Box in den Vordergrund"};
const std::pair<int, std::string> kToBack{6111, "Box in den Hintergrund"};
const std::pair<int, std::string> kCut{6103, "Ausschneiden"};
const std::pair<int, std::string> kCopy{6102, "Kopieren"};
const std::pair<int, std::string> kDelete{6105, "Löschen"};
const std::pair<int, std::string> kTransferFrame{6114, "Rahmen übertragen..."};
} // namespace entry

using entry::kLine;

const Entries kPageMenu{entry::kUndo, entry::kRedo, kLine, {6100, "Neue Textbox"}, {6101, "Neue Bildbox"},
                        {6122, "Layout zentrieren"}, entry::kRemoveImage, entry::kBackgroundColour,
                        entry::kTransferColour, kLine, {6104, "Einfügen"}, {6106, "Seitenlayout kopieren"},
                        {6107, "Seitenlayout einfügen"}, kLine, entry::kProperties};
const Entries kSpineMenu{entry::kUndo, entry::kRedo, kLine, entry::kRemoveImage, entry::kBackgroundColour,
                         entry::kTransferColour, kLine, entry::kProperties};
const Entries kImageBoxMenu{entry::kUndo, entry::kRedo, kLine, entry::kToFront, entry::kToBack, entry::kRemoveImage,
                            kLine, entry::kCut, entry::kCopy, entry::kDelete, entry::kTransferFrame, kLine,
                            entry::kProperties};
const Entries kBoxMenu{entry::kUndo, entry::kRedo, kLine, entry::kToFront, entry::kToBack, kLine, entry::kCut,
                       entry::kCopy, entry::kDelete, entry::kTransferFrame, kLine, entry::kProperties};
const Entries kMultipleMenu{entry::kUndo, entry::kRedo, kLine, {6118, "Linksbündig ausrichten"},
                            {6119, "Rechtsbündig ausrichten"}, {6116, "Oben bündig ausrichten"},
                            {6117, "Unten bündig ausrichten"}, {6120, "Horizontal zentrieren"},
                            {6121, "Vertikal zentrieren"}, kLine, entry::kCut, entry::kCopy, entry::kDelete};

class EditorViewMenusGuiTest : public EditorViewShellFixture
{
protected:
    void SetUp() override
    {
        EditorViewShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_text = AddText(*m_spread->GetLeftPage(), wxRect(1200, 900, 500, 300), "Sommer");
        m_clipArt = new GraphicsElement(m_fixture.Root(), 1200, 100, 300, 300);
        m_spread->GetLeftPage()->AddElement(m_clipArt);
        Drawn();
    }

    bool IsEnabled(wxMenu& menu, int id) { return menu.FindItem(id) && menu.IsEnabled(id); }

    TextElement* m_text = nullptr;
    GraphicsElement* m_clipArt = nullptr;
};

} // namespace

// Every kind of node under the pointer, with one or several boxes
// selected: the menu's entries in order, or no menu at all.
TEST_F(EditorViewMenusGuiTest, EachKindOfNodeShowsItsMenu)
{
    Spine spine(m_fixture.Root(), m_fixture.product.cover->FindSpineVariant(0));
    struct Case {
        const char* name;
        BookNode* node;
        std::vector<Element*> selection;
        const Entries* menu;
    };
    const Case cases[] = {
        {"text box", m_text, {m_text}, &kBoxMenu},
        {"text box among several", m_text, {m_text, m_left}, &kMultipleMenu},
        {"image box", m_left, {m_left}, &kImageBoxMenu},
        {"image box among several", m_left, {m_right, m_left}, &kMultipleMenu},
        {"page", m_spread->GetLeftPage(), {}, &kPageMenu},
        {"spine", &spine, {}, &kSpineMenu},
        {"clip art", m_clipArt, {m_clipArt}, nullptr},
        {"nothing", nullptr, {}, nullptr},
    };
    // Undo and redo read as the history says: "Wiederholen" in the
    // toolkit's German.
    const wxCommandProcessor& history = m_fixture.History();
    const std::string undo = wxStripMenuCodes(history.GetUndoMenuLabel()).utf8_string();
    const std::string redo = wxStripMenuCodes(history.GetRedoMenuLabel()).utf8_string();
    EXPECT_EQ(redo, "Wiederholen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection() = c.selection;
        wxMenu* menu = m_view->GetContextMenu(c.node);
        ASSERT_EQ(menu != nullptr, c.menu != nullptr);
        if (!menu)
            continue;
        Entries expected = *c.menu;
        expected[0].second = undo;
        expected[1].second = redo;
        EXPECT_EQ(EntriesOf(*menu), expected);
    }
    spine.SetEditable(false);
    EXPECT_FALSE(m_view->GetContextMenu(&spine)) << "a locked spine";
    m_spread->GetRightPage()->SetEditable(false);
    EXPECT_FALSE(m_view->GetContextMenu(m_spread->GetRightPage())) << "a locked page";
}

// The German accelerators become real ones once the toolkit's German
// catalog is loaded, as in the program.
TEST_F(EditorViewMenusGuiTest, EntriesCarryTheirAccelerators)
{
    Selection() = {m_left, m_right};
    wxMenu* multiple = m_view->GetContextMenu(m_left);
    wxMenu* page = m_view->GetContextMenu(m_spread->GetLeftPage());
    const struct {
        wxMenu* menu;
        int id;
        int flags;
        int key;
    } cases[] = {
        {page, 6104, wxACCEL_CTRL, 'V'},
        {multiple, 6103, wxACCEL_CTRL, 'X'},
        {multiple, 6102, wxACCEL_CTRL, 'C'},
        {multiple, 6105, wxACCEL_NORMAL, WXK_DELETE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const wxMenuItem* item = c.menu->FindItem(c.id);
        ASSERT_TRUE(item);
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_TRUE(accel);
        EXPECT_EQ(accel->GetFlags(), c.flags);
        EXPECT_EQ(accel->GetKeyCode(), c.key);
    }
    const wxMenuItem* undo = page->FindItem(6108);
    std::unique_ptr<wxAcceleratorEntry> undoAccel(undo->GetAccel());
    ASSERT_TRUE(undoAccel) << "the history's label brings Strg+Z";
    EXPECT_EQ(undoAccel->GetKeyCode(), 'Z');
}

// Undo and redo carry the history's labels and states; "Einfügen" follows
// the copy list, "Seitenlayout einfügen" only a copied page layout, and
// "Bild entfernen" whether the box or the page holds a picture.
TEST_F(EditorViewMenusGuiTest, EntriesFollowTheDocument)
{
    wxCommandProcessor& history = m_fixture.History();
    wxMenu* page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_FALSE(IsEnabled(*page, 6108));
    EXPECT_FALSE(IsEnabled(*page, 6109));
    EXPECT_FALSE(IsEnabled(*page, 6104));
    EXPECT_FALSE(IsEnabled(*page, 6107));
    EXPECT_FALSE(IsEnabled(*page, 6112)) << "no background picture";

    Selection() = {m_right};
    Run(kDelete);
    page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_TRUE(IsEnabled(*page, 6108));
    EXPECT_EQ(page->FindItem(6108)->GetItemLabelText(), wxStripMenuCodes(history.GetUndoMenuLabel()));
    EXPECT_EQ(page->FindItem(6108)->GetItemLabelText(), wxString::FromUTF8("Rückgängig Boxen löschen"));
    EXPECT_FALSE(IsEnabled(*page, 6109));
    history.Undo();
    page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_TRUE(IsEnabled(*page, 6109));
    EXPECT_EQ(page->FindItem(6109)->GetItemLabelText(), wxStripMenuCodes(history.GetRedoMenuLabel()));

    Selection() = {m_left};
    Run(kCopy);
    page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_TRUE(IsEnabled(*page, 6104));
    EXPECT_FALSE(IsEnabled(*page, 6107)) << "boxes copied with Strg+C are no page layout";
    RightClick(FreeSpotOfLeftPage(), EditorView::ID_COPY_PAGE_LAYOUT);
    page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_TRUE(IsEnabled(*page, 6107));

    wxMenu* image = m_view->GetContextMenu(m_left);
    EXPECT_TRUE(IsEnabled(*image, 6112));
    ImageElement* empty = AddBox(*m_spread->GetLeftPage(), wxRect(1500, 1200, 100, 100));
    image = m_view->GetContextMenu(empty);
    EXPECT_FALSE(IsEnabled(*image, 6112));
    HeldPicture picture(Picture(wxSize(2100, 1600)));
    m_view->GetEditor()->SetBackgroundImage(m_spread->GetLeftPage(), picture.get());
    page = m_view->GetContextMenu(m_spread->GetLeftPage());
    EXPECT_TRUE(IsEnabled(*page, 6112));
}

// What a right-click does to the selection, and the menu it shows.
TEST_F(EditorViewMenusGuiTest, RightClickAdjustsTheSelection)
{
    m_spread->GetRightPage()->SetEditable(false);
    struct Case {
        const char* name;
        std::vector<Element*> before;
        wxPoint point;
        std::vector<Element*> after;
        int firstEntryAfterLine; // identifies the menu; 0 for none
    };
    const wxPoint outside(790, 390);
    const Case cases[] = {
        {"an unselected text box", {m_left}, Centre(*m_text), {m_text}, 6110},
        {"one of several selected", {m_left, m_right}, Centre(*m_right), {m_left, m_right}, 6118},
        {"an unselected image box", {m_right}, Centre(*m_left), {m_left}, 6110},
        {"clip art", {m_left}, Centre(*m_clipArt), {m_clipArt}, 0},
        {"an editable page", {m_left}, FreeSpotOfLeftPage(), {}, 6100},
        {"a locked page", {m_left}, Centre(*m_spread->GetRightPage()) + wxPoint(0, 60), {}, 0},
        {"nothing", {m_left}, outside, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection() = c.before;
        wxMenu* menu = RightClick(c.point);
        EXPECT_EQ(Selection(), c.after);
        ASSERT_EQ(menu != nullptr, c.firstEntryAfterLine != 0);
        if (menu) {
            EXPECT_EQ(menu->FindItemByPosition(3)->GetId(), c.firstEntryAfterLine);
        }
    }
}

// The entries chosen from the popped-up menu of a box, of several boxes or
// of the page: the boxes on the left page afterwards and the undo steps.
TEST_F(EditorViewMenusGuiTest, EntriesRunOnTheNodeRightClicked)
{
    struct Case {
        const char* name;
        std::vector<Element*> selection;
        Element* clicked; // null: the free spot of the left page
        int entry;
        size_t leftBoxes;
        int steps;
    };
    const Case cases[] = {
        {"new text box", {}, nullptr, 6100, 5, 1},
        {"new image box", {}, nullptr, 6101, 5, 1},
        {"centre layout", {}, nullptr, 6122, 4, 1},
        {"to front", {}, m_left, 6110, 4, 1},
        {"to back", {}, m_text, 6111, 4, 1},
        {"remove picture", {}, m_left, 6112, 4, 1},
        {"cut", {}, m_left, 6103, 3, 1},
        {"copy", {}, m_left, 6102, 4, 0},
        {"delete", {}, m_text, 6105, 3, 1},
        {"delete several", {m_left, m_right}, m_right, 6105, 2, 1},
        {"align left", {m_left, m_right}, m_left, 6118, 4, 1},
        {"centre vertically", {m_left, m_right}, m_right, 6121, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = m_fixture.Bytes();
        Selection() = c.selection;
        Drawn();
        ASSERT_TRUE(RightClick(c.clicked ? Centre(*c.clicked) : FreeSpotOfLeftPage(), c.entry));
        EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), c.leftBoxes);
        EXPECT_EQ(m_fixture.UndoAll(), c.steps);
        EXPECT_EQ(m_fixture.Bytes(), before) << "undo gives the book back";
        m_fixture.History().ClearCommands();
        m_view->GetEditor()->DropStaleSelection();
    }
    // Undo and redo from the menu.
    RightClick(Centre(*m_text), 6105);
    RightClick(FreeSpotOfLeftPage(), 6108);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 4u);
    RightClick(FreeSpotOfLeftPage(), 6109);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 3u);
}

// "Einfügen" puts the copied group's top-left corner where the page was
// right-clicked; the tool mode returns to 0.
TEST_F(EditorViewMenusGuiTest, PasteLandsAtThePointRightClicked)
{
    Selection() = {m_left, m_right};
    Run(kCopy);
    m_view->SetToolMode(EditorView::kNewTextBoxTool);
    const wxPoint spot = FreeSpotOfLeftPage() - wxPoint(100, 20);
    ASSERT_TRUE(RightClick(spot, 6104));
    ASSERT_EQ(BoxCount(*m_spread->GetLeftPage()), 6u);
    const wxRect page = m_spread->GetLeftPage()->GetBounds();
    // Scale 0.2: a device pixel is five layout units.
    EXPECT_EQ(m_spread->GetLeftPage()->GetElement(4)->GetPosition(), (spot - page.GetTopLeft()) * 5);
    EXPECT_EQ(m_view->GetToolMode(), EditorView::kEditBoxes);
}

// "Seitenlayout einfügen" asks before it replaces the boxes of a page; the
// boxes it takes out of the document leave the selection, so no operation
// afterwards reaches them.
TEST_F(EditorViewMenusGuiTest, PastingAPageLayoutAsksAndLeavesNoStaleSelection)
{
    BookPage& page = *m_spread->GetLeftPage();
    RightClick(FreeSpotOfLeftPage(), EditorView::ID_COPY_PAGE_LAYOUT);
    Run(kDelete); // nothing selected: the page keeps its four boxes
    const std::string before = m_fixture.Bytes();
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_NO);
        RightClick(FreeSpotOfLeftPage(), EditorView::ID_PASTE_PAGE_LAYOUT);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
        EXPECT_EQ(boxes.boxes[0].message,
                  wxString::FromUTF8("Der aktuelle Inhalt dieser Seite wird vollständig ersetzt. Möchten Sie das "
                                     "neue Layout trotzdem anwenden?"));
        EXPECT_EQ(boxes.boxes[0].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
    }
    EXPECT_EQ(m_fixture.Bytes(), before) << "No changes nothing";

    // The boxes are selected when the entry runs.
    wxMenu* menu = RightClick(FreeSpotOfLeftPage());
    ASSERT_TRUE(menu);
    Selection() = {m_left, m_text, m_right};
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_YES);
        menu->SendEvent(EditorView::ID_PASTE_PAGE_LAYOUT);
    }
    ASSERT_EQ(BoxCount(page), 4u) << "copies replaced the four boxes";
    EXPECT_EQ(page.IndexOf(m_left), -1);
    EXPECT_EQ(LastStep(), wxString::FromUTF8("Seitenlayout einfügen"));
    EXPECT_TRUE(Selection().empty());

    // Undone, the old boxes come back and are selected; redone, they leave
    // the selection with the document.
    m_fixture.History().Undo();
    ASSERT_EQ(page.IndexOf(m_left), 0);
    Selection() = {m_left, m_text};
    m_fixture.History().Redo();
    EXPECT_TRUE(Selection().empty());

    // Every operation that needs no dialog and leaves the history alone,
    // even with boxes gone from the document still in the selection, must
    // find them gone (AddressSanitizer watches what the counts cannot).
    const std::string after = m_fixture.Bytes();
    for (const std::vector<Element*>& stale : {std::vector<Element*>{m_left}, std::vector<Element*>{m_left, m_text}}) {
        for (int code = kNewImageBox; code <= kToggleGrid; ++code) {
            if (code == kNewImageBox || code == kNewTextBox || code == kPaste || code == kUndo || code == kRedo ||
                code == kRemoveBackgroundImage || code == kBackgroundColour || code == kToggleGrid)
                continue;
            SCOPED_TRACE(testing::Message() << "code " << code << " with " << stale.size() << " stale box(es)");
            Selection() = stale;
            Run(code);
            EXPECT_EQ(m_fixture.Bytes(), after);
            EXPECT_EQ(LastStep(), wxString::FromUTF8("Seitenlayout einfügen"));
        }
    }
}
