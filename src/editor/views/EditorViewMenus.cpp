// The five context menus: which one a right-click shows, how its entries
// are brought up to date, and what each entry does.
#include "editor/views/EditorView.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PrintableArea.h"
#include "editor/BookEditor.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorMessages.h"
#include "editor/decorators/EditorDecoratorStack.h"

#include <wx/cmdproc.h>
#include <wx/menu.h>

#include <algorithm>
#include <utility>

namespace {

// Zero marks a separator line in kMenuEntries, so no menu ID may be zero.
constexpr int kSeparator = 0;

// An entry pairs a menu ID with its UTF-8 label; a tab in the label separates the shortcut shown
// on the right of the menu.
struct Entry {
    int id;
    const char* label;
};

// Label lookup for CreateContextMenus; each ID used in kMenuEntries other than kSeparator needs a
// row here.
const Entry kEntries[] = {
    {EditorView::ID_UNDO, "Rückgängig"},
    {EditorView::ID_REDO, "Wiederherstellen"},
    {EditorView::ID_NEW_TEXT_BOX, "Neue Textbox"},
    {EditorView::ID_NEW_IMAGE_BOX, "Neue Bildbox"},
    {EditorView::ID_CENTRE_LAYOUT, "Layout zentrieren"},
    {EditorView::ID_REMOVE_IMAGE, "Bild entfernen"},
    {EditorView::ID_BACKGROUND_COLOUR, "Hintergrundfarbe..."},
    {EditorView::ID_TRANSFER_COLOUR, "Farbe übertragen..."},
    {EditorView::ID_PASTE, "Einfügen\tStrg+V"},
    {EditorView::ID_COPY_PAGE_LAYOUT, "Seitenlayout kopieren"},
    {EditorView::ID_PASTE_PAGE_LAYOUT, "Seitenlayout einfügen"},
    {EditorView::ID_PROPERTIES, "Eigenschaften..."},
    {EditorView::ID_TO_FRONT, "Box in den Vordergrund"},
    {EditorView::ID_TO_BACK, "Box in den Hintergrund"},
    {EditorView::ID_CUT, "Ausschneiden\tStrg+X"},
    {EditorView::ID_COPY, "Kopieren\tStrg+C"},
    {EditorView::ID_DELETE, "Löschen\tEntf"},
    {EditorView::ID_TRANSFER_FRAME, "Rahmen übertragen..."},
    {EditorView::ID_ALIGN_LEFT, "Linksbündig ausrichten"},
    {EditorView::ID_ALIGN_RIGHT, "Rechtsbündig ausrichten"},
    {EditorView::ID_ALIGN_TOP, "Oben bündig ausrichten"},
    {EditorView::ID_ALIGN_BOTTOM, "Unten bündig ausrichten"},
    {EditorView::ID_CENTRE_HORIZONTALLY, "Horizontal zentrieren"},
    {EditorView::ID_CENTRE_VERTICALLY, "Vertikal zentrieren"},
};

// A linear search is enough for two dozen entries that are read once, when the menus are built.
wxString LabelOf(int id)
{
    const auto* entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                     [id](const Entry& candidate) { return candidate.id == id; });
    return wxString::FromUTF8(entry->label);
}

// The entries of each menu in ContextMenu order; kSeparator for a line.
const std::vector<int> kMenuEntries[] = {
    {EditorView::ID_UNDO, EditorView::ID_REDO, kSeparator, EditorView::ID_NEW_TEXT_BOX,
     EditorView::ID_NEW_IMAGE_BOX, EditorView::ID_CENTRE_LAYOUT, EditorView::ID_REMOVE_IMAGE,
     EditorView::ID_BACKGROUND_COLOUR, EditorView::ID_TRANSFER_COLOUR, kSeparator, EditorView::ID_PASTE,
     EditorView::ID_COPY_PAGE_LAYOUT, EditorView::ID_PASTE_PAGE_LAYOUT, kSeparator, EditorView::ID_PROPERTIES},
    {EditorView::ID_UNDO, EditorView::ID_REDO, kSeparator, EditorView::ID_REMOVE_IMAGE,
     EditorView::ID_BACKGROUND_COLOUR, EditorView::ID_TRANSFER_COLOUR, kSeparator, EditorView::ID_PROPERTIES},
    {EditorView::ID_UNDO, EditorView::ID_REDO, kSeparator, EditorView::ID_TO_FRONT, EditorView::ID_TO_BACK,
     EditorView::ID_REMOVE_IMAGE, kSeparator, EditorView::ID_CUT, EditorView::ID_COPY, EditorView::ID_DELETE,
     EditorView::ID_TRANSFER_FRAME, kSeparator, EditorView::ID_PROPERTIES},
    {EditorView::ID_UNDO, EditorView::ID_REDO, kSeparator, EditorView::ID_TO_FRONT, EditorView::ID_TO_BACK,
     kSeparator, EditorView::ID_CUT, EditorView::ID_COPY, EditorView::ID_DELETE, EditorView::ID_TRANSFER_FRAME,
     kSeparator, EditorView::ID_PROPERTIES},
    {EditorView::ID_UNDO, EditorView::ID_REDO, kSeparator, EditorView::ID_ALIGN_LEFT, EditorView::ID_ALIGN_RIGHT,
     EditorView::ID_ALIGN_TOP, EditorView::ID_ALIGN_BOTTOM, EditorView::ID_CENTRE_HORIZONTALLY,
     EditorView::ID_CENTRE_VERTICALLY, kSeparator, EditorView::ID_CUT, EditorView::ID_COPY,
     EditorView::ID_DELETE},
};

// Not every menu holds every entry, so one call can serve all five menus whether or not the entry
// is present.
void EnableIfPresent(wxMenu& menu, int id, bool enable)
{
    if (menu.FindItem(id))
        menu.Enable(id, enable);
}

// Only emptiness is checked here, not IsValid.
bool HoldsPicture(const ImageElement& picture)
{
    return !picture.IsEmpty();
}

} // namespace

// Builds every menu once from kMenuEntries and keeps it in m_menus, which owns it; GetContextMenu
// later only picks one and updates it.
void EditorView::CreateContextMenus()
{
    for (int which = 0; which < kMenuCount; ++which) {
        auto menu = std::make_unique<wxMenu>();
        for (int id : kMenuEntries[which]) {
            if (id == kSeparator) {
                menu->AppendSeparator();
                continue;
            }
            menu->Append(id, LabelOf(id));
            // Each entry is bound by its own ID on the menu itself, so every pick reaches
            // OnContextMenuEntry.
            menu->Bind(wxEVT_MENU, &EditorView::OnContextMenuEntry, this, id);
        }
        m_menus[which] = std::move(menu);
    }
}

wxMenu* EditorView::GetContextMenu(BookNode* node)
{
    if (!m_stack || !node)
        return nullptr;
    // With more than one box selected, a right-click on any text or image box shows the alignment
    // menu instead of the box's own.
    const size_t selected = GetEditor()->GetSelection().size();
    wxMenu* menu = nullptr;
    bool withPicture = false;
    if (dynamic_cast<TextElement*>(node)) {
        menu = m_menus[selected > 1 ? kMultipleMenu : kBoxMenu].get();
    } else if (auto* image = dynamic_cast<ImageElement*>(node)) {
        menu = m_menus[selected > 1 ? kMultipleMenu : kImageBoxMenu].get();
        withPicture = HoldsPicture(*image);
    } else if (auto* container = dynamic_cast<ElementContainer*>(node)) {
        // Non-editable pages get no menu, just as they open no dialog on a double-click.
        if (!container->IsEditable())
            return nullptr;
        const bool spine = dynamic_cast<Spine*>(node) != nullptr;
        menu = m_menus[spine ? kSpineMenu : kPageMenu].get();
        withPicture = HoldsPicture(container->GetBackgroundElement());
    }
    // Nodes that are neither text boxes, image boxes nor containers get no menu.
    if (!menu)
        return nullptr;
    UpdateContextMenu(*menu);
    // Remove image is enabled only when the image box, or the page's or spine's background, holds
    // a picture.
    EnableIfPresent(*menu, ID_REMOVE_IMAGE, withPicture);
    return menu;
}

void EditorView::UpdateContextMenu(wxMenu& menu)
{
    BookEditor& editor = *GetEditor();
    // Undo and redo take their labels and enabled state from the document's history; without one
    // they keep whatever state they had.
    if (wxCommandProcessor* history = editor.GetDocument()->GetCommandProcessor()) {
        menu.SetLabel(ID_UNDO, history->GetUndoMenuLabel());
        menu.SetLabel(ID_REDO, history->GetRedoMenuLabel());
        menu.Enable(ID_UNDO, history->CanUndo());
        menu.Enable(ID_REDO, history->CanRedo());
    }
    EnableIfPresent(menu, ID_PASTE, editor.CanPaste());
    EnableIfPresent(menu, ID_PASTE_PAGE_LAYOUT, editor.CanPastePageLayout());
}

void EditorView::OnRightDown(wxMouseEvent& event)
{
    PrintableArea* unit = GetUnit();
    if (!m_stack || !unit)
        return;
    BookNode* node = unit->HitTest(m_stack->MapPoint(event.GetPosition()));
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    auto* box = dynamic_cast<Element*>(node);
    // While a handle is being dragged the selection is left untouched, and only a right-click on
    // empty space is ignored.
    if (m_dragHandle != kNoHandle) {
        // A running drag keeps its selection.
        if (!node)
            return;
    } else if (!box) {
        // A right-click beside the boxes empties the selection first.
        ClearSelection();
        if (!node)
            return;
    } else if (std::find(selection.begin(), selection.end(), box) == selection.end()) {
        // Boxes on the spine are never selected.
        if (dynamic_cast<Spine*>(box->GetOwner()))
            selection.clear();
        else
            selection = {box};
        // A box already in the selection keeps the whole selection; only a newly right-clicked box
        // repaints the view after the selection changed.
        Refresh();
    }
    wxMenu* menu = GetContextMenu(node);
    if (!menu)
        return;
    // Node and unmapped window point are kept for the entry handlers, which run after the popup
    // closes; the point is mapped only when it is used.
    m_contextNode = node;
    m_contextPoint = event.GetPosition();
    if (wxWindow* window = GetEditorMainWindow())
        window->PopupMenu(menu);
}

void EditorView::OnContextMenuEntry(wxCommandEvent& event)
{
    if (m_stack)
        RunContextEntry(event.GetId());
}

// Entries are resolved in three steps: those that map to an editing operation, those that do not
// depend on the node, then the rest by whether the right-clicked node is a box or a container.
void EditorView::RunContextEntry(int id)
{
    // Entries that do what an editing operation does.
    static const std::pair<int, int> kOperations[] = {
        {ID_UNDO, kUndo},
        {ID_REDO, kRedo},
        {ID_ALIGN_LEFT, kAlignLeft},
        {ID_ALIGN_RIGHT, kAlignRight},
        {ID_ALIGN_TOP, kAlignTop},
        {ID_ALIGN_BOTTOM, kAlignBottom},
        {ID_CENTRE_HORIZONTALLY, kCentreHorizontally},
        {ID_CENTRE_VERTICALLY, kCentreVertically},
    };
    for (const auto& [entry, operation] : kOperations) {
        if (entry == id) {
            RunOperation(operation);
            return;
        }
    }
    switch (id) {
    case ID_NEW_TEXT_BOX:
        InsertTextBoxAt(m_contextPoint);
        return;
    case ID_NEW_IMAGE_BOX:
        InsertImageBoxAt(m_contextPoint);
        return;
    case ID_PROPERTIES:
        if (EditElement(m_contextNode))
            m_showDoubleClickHints = false;
        return;
    default:
        break;
    }
    if (auto* box = dynamic_cast<Element*>(m_contextNode))
        RunBoxEntry(id, *box);
    else if (auto* container = dynamic_cast<ElementContainer*>(m_contextNode))
        RunPageEntry(id, *container);
}

void EditorView::RunBoxEntry(int id, Element& box)
{
    BookEditor& editor = *GetEditor();
    switch (id) {
    case ID_TO_FRONT:
        editor.BringToFront(&box);
        break;
    case ID_TO_BACK:
        editor.SendToBack(&box);
        break;
    case ID_REMOVE_IMAGE:
        if (auto* image = dynamic_cast<ImageElement*>(&box))
            editor.RemoveElementImage(image);
        break;
    case ID_CUT:
        // Cut deletes only when the copy succeeded, so a failed copy loses nothing.
        if (editor.CopySelection())
            editor.DeleteSelection();
        break;
    case ID_COPY:
        editor.CopySelection();
        break;
    case ID_DELETE:
        editor.DeleteSelection();
        break;
    case ID_TRANSFER_FRAME:
        TransferFrame(box);
        break;
    default:
        break;
    }
}

void EditorView::RunPageEntry(int id, ElementContainer& container)
{
    BookEditor& editor = *GetEditor();
    PrintableArea* unit = GetUnit();
    const bool page = dynamic_cast<BookPage*>(&container) != nullptr;
    switch (id) {
    case ID_REMOVE_IMAGE:
        // The first three entries serve any container, spines included; the later ones need a
        // BookPage and a unit that has a first page.
        editor.RemoveBackgroundImage(&container);
        return;
    case ID_BACKGROUND_COLOUR:
        ChooseBackgroundColour(&container);
        return;
    case ID_TRANSFER_COLOUR:
        ApplyBackgroundColour(container, container.GetBackgroundColour());
        return;
    default:
        break;
    }
    if (!page || !unit || !unit->GetFirstPage())
        return;
    std::vector<Element*> boxes;
    switch (id) {
    case ID_CENTRE_LAYOUT: {
        const wxPoint offset = CollectElements(&container, boxes);
        // The offset returned by CollectElements tells CenterLayout where the page sits within the
        // unit's first page.
        editor.CenterLayout(*unit->GetFirstPage(), offset, boxes);
        break;
    }
    case ID_PASTE:
        // Pasted boxes go to the mapped right-click point; a successful paste switches to box
        // editing.
        if (editor.Paste(unit->GetFirstPage(), m_stack->MapPoint(m_contextPoint), unit->GetVisibleSize()))
            m_toolMode = kEditBoxes;
        break;
    case ID_COPY_PAGE_LAYOUT: {
        const wxPoint position = PageLayoutPosition(container, boxes);
        editor.CopyElements(boxes, position);
        break;
    }
    case ID_PASTE_PAGE_LAYOUT:
        PastePageLayout(container);
        break;
    default:
        break;
    }
}

// Example: an offset of (0, 0) with a left margin of 150 and a top margin of 200 gives (150, 200),
// so copying and pasting a page layout both measure from the margin corner.
wxPoint EditorView::PageLayoutPosition(ElementContainer& page, std::vector<Element*>& boxes)
{
    const Quadruple margins = page.GetMargins();
    return CollectElements(&page, boxes) + wxPoint(margins.left, margins.top);
}

void EditorView::PastePageLayout(ElementContainer& page)
{
    std::vector<Element*> boxes;
    const wxPoint position = PageLayoutPosition(page, boxes);
    // Confirmation is asked only when the page already holds boxes; answering no leaves it as it
    // is.
    if (!boxes.empty() &&
        !AskEditorQuestion(wxString::FromUTF8("Der aktuelle Inhalt dieser Seite wird vollständig ersetzt. "
                                              "Möchten Sie das neue Layout trotzdem anwenden?")))
        return;
    // Box editing is switched on only when the editor reports the paste succeeded.
    if (GetEditor()->PastePageLayout(GetUnit()->GetFirstPage(), position, boxes))
        m_toolMode = kEditBoxes;
}

void EditorView::TransferFrame(Element& box)
{
    EditorDialogs* dialogs = EditorDialogs::Get();
    if (!dialogs)
        return;
    const bool facing = box.GetRoot().HasJoinedSpreads();
    const bool imageBox = dynamic_cast<ImageElement*>(&box) != nullptr;
    // The range dialog is told whether spreads are joined and whether the source is an image box;
    // an empty choice means Cancel.
    const auto choice = dialogs->ChooseElementRange(facing, imageBox, GetEditorMainWindow(), "Rahmen");
    if (!choice)
        return;
    BookEditor& editor = *GetEditor();
    // The dialog's option is inverted: when it does not include the other box kind, only boxes of
    // the source's own kind receive the frame.
    const bool sameKindOnly = !choice->includesOtherBoxKind;
    switch (choice->range) {
    // Range 0 goes to the page, 1 to the spread, and any other value to the whole book.
    case 0:
        editor.TransferFrameToPage(&box, sameKindOnly);
        break;
    case 1:
        editor.TransferFrameToSpread(&box, sameKindOnly);
        break;
    default:
        editor.TransferFrameToBook(&box, sameKindOnly);
        break;
    }
}
