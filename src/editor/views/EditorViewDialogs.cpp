// The edits of the editing view that run through modal dialogs: a box's or
// a page's properties and the background colour. The dialogs change
// nothing; the view submits the command they hand back.
#include "editor/views/EditorView.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PrintableArea.h"
#include "catalogue/PageLayout.h"
#include "editor/BookEditor.h"
#include "editor/ColourChooser.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorMessages.h"
#include "editor/commands/Command.h"
#include "editor/decorators/EditorDecoratorStack.h"

#include <wx/cmdproc.h>

namespace {

// Note shown when a double-clicked box that is not a text box has no valid picture; EditBox then
// opens no dialog and returns false.
const char* const kNoPictureYet = "Um ein Bild einzufügen, wählen Sie auf der linken Seite ein Bild aus und "
                                  "ziehen es mit der Maus auf diese Bildbox.";

// The background colour ranges of the range dialog.
enum ColourRange { kThisPage, kThisSpread, kPagesWithoutPicture, kAllPages };

// A box counts as holding a picture only when it is both valid and non-empty, so a box with an
// unreadable picture is treated like an empty one.
bool HoldsValidPicture(const Element& box)
{
    return box.IsValid() && !box.IsEmpty();
}

// Upper scaling limit that the picture and background dialogs are given, read from the page layout
// of the node's book root and narrowed to int.
int MaxScalingOf(const VisibleBookNode& node)
{
    return static_cast<int>(node.GetRoot().GetPageLayout().GetMaxScaling());
}

// The dialog's command into the document's history; nothing after Cancel.
void Submit(BookDocument& document, Command* command)
{
    // A null command means the dialog was cancelled or changed nothing, so nothing enters the
    // history.
    if (!command)
        return;
    // Submit takes ownership of the command; without a command processor it is deleted here
    // instead.
    if (wxCommandProcessor* history = document.GetCommandProcessor())
        history->Submit(command);
    else
        delete command;
}

} // namespace

void EditorView::OnLeftDClick(wxMouseEvent& event)
{
    PrintableArea* unit = GetUnit();
    if (!m_stack || !unit)
        return;
    // Stale selections are dropped first so that GetSingleSelected cannot hand back a box that is
    // no longer there.
    GetEditor()->DropStaleSelection();
    Element* single = GetSingleSelected();
    // A single selected box wins over the hit test, so double-clicking anywhere on the unit edits
    // that box; the click position only counts when zero or several boxes are selected.
    BookNode* node = single ? single : unit->HitTest(m_stack->MapPoint(event.GetPosition()));
    const auto* container = dynamic_cast<ElementContainer*>(node);
    // Locked pages and other non-editable containers open nothing.
    if (!node || (container && !container->IsEditable()))
        return;
    // Hints about double-clicking stop once one edit has gone through.
    if (EditElement(node))
        m_showDoubleClickHints = false;
}

bool EditorView::EditElement(BookNode* node)
{
    if (!m_stack || !node || !EditorDialogs::Get())
        return false;
    if (auto* box = dynamic_cast<Element*>(node))
        return EditBox(*box);
    // Spine is tested before ElementContainer because a spine is passed as an ElementContainer
    // below; in the other order it would reach EditPage instead of the colour chooser.
    if (auto* spine = dynamic_cast<Spine*>(node)) {
        ChooseBackgroundColour(spine);
        return true;
    }
    if (auto* page = dynamic_cast<ElementContainer*>(node))
        return EditPage(*page);
    return false;
}

bool EditorView::EditBox(Element& box)
{
    EditorDialogs& dialogs = *EditorDialogs::Get();
    BookDocument& document = *GetEditor()->GetDocument();
    wxWindow* parent = GetEditorMainWindow();
    if (auto* text = dynamic_cast<TextElement*>(&box)) {
        // An empty text box gets the default style before the dialog opens, so the dialog starts
        // from it.
        if (text->IsEmpty())
            BookEditor::ApplyDefaultTextStyle(text);
        if (Command* command = dialogs.EditText(*text, document, parent, "Text bearbeiten")) {
            Submit(document, command);
            // The style is remembered only when the dialog returned a command.
            BookEditor::RememberTextStyle(text);
        }
        return true;
    }
    if (!HoldsValidPicture(box)) {
        ShowEditorNote(wxString::FromUTF8(kNoPictureYet));
        return false;
    }
    if (auto* image = dynamic_cast<ImageElement*>(&box)) {
        if (Command* command = dialogs.EditImage(*image, MaxScalingOf(box), document, parent, "Bild bearbeiten")) {
            Submit(document, command);
            BookEditor::RememberImageStyle(image);
        }
        return true;
    }
    if (auto* graphic = dynamic_cast<GraphicsElement*>(&box)) {
        // Graphics submit their command but remember no style.
        Submit(document, dialogs.EditGraphic(*graphic, document, parent, "Clipart bearbeiten"));
        return true;
    }
    return false;
}

bool EditorView::EditPage(ElementContainer& page)
{
    ImageElement& background = page.GetBackgroundElement();
    // A page without a usable background picture opens the colour chooser instead of the picture
    // dialog.
    if (!HoldsValidPicture(background)) {
        ChooseBackgroundColour(&page);
        return true;
    }
    BookDocument& document = *GetEditor()->GetDocument();
    Submit(document, EditorDialogs::Get()->EditBackground(page.GetOwnerSpread(), background, MaxScalingOf(page),
                                                          document, GetEditorMainWindow(), "Bild bearbeiten"));
    return true;
}

void EditorView::ChooseBackgroundColour(ElementContainer* container)
{
    if (!m_stack || !container)
        return;
    const wxColour colour = ChooseColour(GetEditorMainWindow(), container->GetBackgroundColour());
    // A colour that is not Ok is how the chooser reports Cancel.
    if (colour.IsOk())
        ApplyBackgroundColour(*container, colour);
}

void EditorView::ApplyBackgroundColour(ElementContainer& container, const wxColour& colour)
{
    EditorDialogs* dialogs = EditorDialogs::Get();
    if (!dialogs)
        return;
    BookRoot& root = container.GetRoot();
    // The enum values must match the order of the range dialog's choices; an empty result means
    // Cancel.
    const auto range = dialogs->ChoosePageRange(root.HasJoinedSpreads(), GetEditorMainWindow(), "Hintergrundfarbe");
    if (!range)
        return;
    BookEditor& editor = *GetEditor();
    switch (*range) {
    case kThisPage:
        editor.SetBackgroundColour(&container, colour);
        break;
    case kThisSpread:
        if (FacingPages* spread = container.GetOwnerSpread())
            editor.SetSpreadBackgroundColour(spread, colour);
        else
            editor.SetBackgroundColour(&container, colour);
        break;
    case kPagesWithoutPicture:
        // Book-wide with the flag set, then the clicked page is coloured directly as well,
        // whatever the book-wide call covers.
        editor.SetBookBackgroundColour(&root, colour, true);
        editor.SetBackgroundColour(&container, colour);
        break;
    // kAllPages and any other range value colour every page.
    default:
        editor.SetBookBackgroundColour(&root, colour, false);
        break;
    }
}
