// The editing operations that reach the view as EditorCommandEvents.
#include "editor/views/EditorView.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/PrintableArea.h"
#include "editor/BookEditor.h"

#include <wx/cmdproc.h>

namespace {

// Duplicates land 2 cm right of and below their originals.
constexpr double kDuplicateStep = 0.7874015748031497;
// The grid operation 27 switches on: 1 cm spacing, 0.5 cm snap distance.
constexpr double kGridSpacing = 0.3937007874015748;
constexpr double kGridSnapDistance = 0.1968503937007874;

} // namespace

// The event's integer is the operation code; nothing runs while m_dragHandle is nonzero, so no
// operation changes the selection or boxes in the middle of a drag.
void EditorView::DispatchCommand(wxCommandEvent& event)
{
    if (!m_stack || m_dragHandle != 0)
        return;
    RunOperation(event.GetInt());
}

// Stale entries are dropped first; null when nothing or several boxes are selected.
Element* EditorView::GetSingleSelected() const
{
    BookEditor& editor = *GetEditor();
    editor.DropStaleSelection();
    const std::vector<Element*>& selection = editor.GetSelection();
    return selection.size() == 1 ? selection.front() : nullptr;
}

// Only duplicate, copy, cut and delete set done, from the editor's answer; unknown codes return
// before the tool mode is touched.
void EditorView::RunOperation(int code)
{
    BookEditor& editor = *GetEditor();
    wxCommandProcessor* history = editor.GetDocument()->GetCommandProcessor();
    PrintableArea* unit = GetUnit();
    bool done = false; // whether the tool mode returns to 0
    switch (code) {
    case kNewImageBox:
        InsertImageBox();
        break;
    case kNewTextBox:
        InsertTextBox();
        break;
    case kSelectAll:
        SelectAll();
        break;
    case kDuplicate:
        if (unit)
            done = editor.DuplicateSelection(unit->GetVisibleSize(), kDuplicateStep, kDuplicateStep);
        break;
    case kCopy:
        done = editor.CopySelection();
        break;
    case kCut:
        // The && stops the delete when the copy reports failure, so a cut never loses boxes that
        // did not reach the clipboard.
        done = editor.CopySelection() && editor.DeleteSelection();
        break;
    case kPaste:
        Paste();
        break;
    case kUndo:
        // Undo and redo do nothing when the document has no command processor.
        if (history)
            history->Undo();
        break;
    case kRedo:
        if (history)
            history->Redo();
        break;
    case kDelete:
        done = editor.DeleteSelection();
        break;
    case kToFront:
        if (Element* box = GetSingleSelected())
            editor.BringToFront(box);
        break;
    case kToBack:
        if (Element* box = GetSingleSelected())
            editor.SendToBack(box);
        break;
    case kRemoveBackgroundImage:
        RemoveBackgroundImage();
        break;
    case kBackgroundColour:
        ChangeBackgroundColour();
        break;
    case kRemoveImage:
        if (auto* box = dynamic_cast<ImageElement*>(GetSingleSelected()))
            editor.RemoveElementImage(box);
        break;
    case kProperties:
        // The double-click hints are hidden only when EditElement reports true.
        if (Element* box = GetSingleSelected(); box && EditElement(box))
            m_showDoubleClickHints = false;
        break;
    case kToggleSnapping:
        // Only guide snapping flips here; page edge snapping and the grid keep their settings.
        m_snapToGuides = !m_snapToGuides;
        break;
    case kAlignLeft:
        editor.AlignLeft();
        break;
    case kAlignRight:
        editor.AlignRight();
        break;
    case kCentreHorizontally:
        editor.CenterHorizontally();
        break;
    case kAlignTop:
        editor.AlignTop();
        break;
    case kAlignBottom:
        editor.AlignBottom();
        break;
    case kCentreVertically:
        editor.CenterVertically();
        break;
    // Each nudge passes one unit step in screen directions; NudgeSelection maps it and scales it
    // to a millimetre.
    case kNudgeLeft:
        NudgeSelection(wxPoint(-1, 0));
        break;
    case kNudgeRight:
        NudgeSelection(wxPoint(1, 0));
        break;
    case kNudgeDown:
        NudgeSelection(wxPoint(0, 1));
        break;
    case kNudgeUp:
        NudgeSelection(wxPoint(0, -1));
        break;
    case kToggleGrid:
        ToggleGrid();
        break;
    default:
        return;
    }
    if (done)
        m_toolMode = kEditBoxes;
}

// A spacing of zero means no grid. Turning it on sets spacing and snap distance together; turning
// it off keeps the old snap distance. UpdateAllViews lets every view of the document redraw with
// the new grid.
void EditorView::ToggleGrid()
{
    BookDocument* document = GetEditor()->GetDocument();
    BookRoot& root = document->GetBook()->GetRoot();
    if (root.GetGridSpacing() > 0) {
        root.SetGridSpacing(0);
    } else {
        root.SetGridSpacing(kGridSpacing);
        root.SetSnapDistance(kGridSnapDistance);
    }
    document->UpdateAllViews();
}
