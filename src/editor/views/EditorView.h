// The view in which the user designs the current unit of a document: a
// whole spread (EditLayoutView) or one page (EditSingleView). It owns the
// unit's decorator stack (and through it the editing facade) and the
// navigation, draws the unit through the stack into an anti-aliased buffer,
// and runs the editing operations that reach it as EditorCommandEvents.
// A view made by name has no stack: it draws nothing and runs nothing.
#pragma once

#include "editor/views/BookView.h"

#include <wx/gdicmn.h>

#include <array>
#include <memory>
#include <vector>

class BookEditor;
class BookNode;
class Command;
class EditorDecoratorStack;
class Element;
class ElementContainer;
class Graphic;
class GuidelineDecorator;
class ImageElement;
class NavigationStrategy;
class OffscreenBuffer;
class PrintableArea;
class RotatedImageProxy;
class wxColour;
class wxMenu;

// The codes an EditorCommandEvent carries as its integer.
enum EditorOperation {
    kNewImageBox,
    kNewTextBox,
    kSelectAll,
    kDuplicate,
    kCopy,
    kCut,
    kPaste,
    kUndo,
    kRedo,
    kDelete,
    kToFront,
    kToBack,
    kRemoveBackgroundImage,
    kBackgroundColour,
    kRemoveImage,
    kProperties,
    kToggleSnapping,
    kAlignLeft,
    kAlignRight,
    kCentreHorizontally,
    kAlignTop,
    kAlignBottom,
    kCentreVertically,
    kNudgeLeft,
    kNudgeRight,
    kNudgeDown,
    kNudgeUp,
    kToggleGrid,
};

class EditorView : public BookView
{
public:
    // The tool modes: what a left click on the unit does.
    enum ToolMode { kEditBoxes, kNewTextBoxTool, kNewImageBoxTool, kDeleteBoxTool };

    // Takes the stack over and slips a guide decorator into it.
    explicit EditorView(EditorDecoratorStack* stack);
    ~EditorView() override;

    // Takes the strategy over; the work mode installs it after construction.
    void SetNavigationStrategy(NavigationStrategy* navigation);
    NavigationStrategy* GetNavigationStrategy() const { return m_navigation.get(); }
    EditorDecoratorStack* GetDecoratorStack() const { return m_stack.get(); }
    // Null for a view made without a stack.
    BookEditor* GetEditor() const;
    GuidelineDecorator* GetGuideDecorator() const { return m_guides; }
    // The unit shown, null without one.
    PrintableArea* GetUnit() const;

    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override;
    void SetCurrentUnit(size_t unit) override;
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override;
    void SetCurrentPage(size_t page) override;
    int GetRangeMask() const override;

    bool AcceptsDrops() const override { return true; }
    // The hint for the node under the point (a selected box's handles
    // count as the box); empty for none.
    wxString GetHintText(const wxPoint& point) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    // wxDragCopy over any node of the unit.
    wxDragResult OnDragOver(BookDataObject* data, const wxPoint& point, wxDragResult suggested) override;
    // Applies the payload by its kind; wxDragCopy when something changed,
    // wxDragNone for a refusal (told to the user where it has a message)
    // and for kinds a page takes nothing of.
    wxDragResult OnDropData(BookDataObject* data, const wxPoint& point, wxDragResult suggested) override;
    // The facade drops the boxes that left the document before anything
    // is drawn or edited again.
    void OnUpdate(wxView* sender, wxObject* hint) override;

    // What differs between a spread and a single page.
    virtual ElementContainer* GetContainerAt(const wxPoint& point) = 0;
    // Appends the boxes shown on the container; answers their offset.
    virtual wxPoint CollectElements(ElementContainer* container, std::vector<Element*>& elements) = 0;
    virtual void SelectAll() = 0;
    // Page-centre and golden-section guides of the unit (and the fold of a
    // spread) for a selection of the given size.
    virtual void AddUnitGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection) = 0;
    virtual void UpdateMoveMode() {}
    virtual wxRect GetMoveArea(Element* element) = 0;
    virtual wxSize GetAreaSize(Element* element) = 0;
    virtual void Paste() = 0;
    virtual void RemoveBackgroundImage() = 0;
    virtual void ChangeBackgroundColour() = 0;
    void InsertTextBox();
    void InsertImageBox();

    void SetToolMode(int mode);
    int GetToolMode() const { return m_toolMode; }
    void SetDetailBox(wxWindow* panel) { m_detailBox = panel; }
    // Runs the operation whose EditorOperation code the event carries.
    void DispatchCommand(wxCommandEvent& event);

    // New 80 mm × 60 mm boxes at a device point; the tool mode returns to 0.
    void InsertTextBoxAt(const wxPoint& point);
    void InsertImageBoxAt(const wxPoint& point);
    void InsertGraphicAt(const wxPoint& point, const std::shared_ptr<const Graphic>& graphic);
    // The clip-art registered as "svg_ahoj" at the context point; nothing
    // when the tenant has no such drawing.
    void InsertTestGraphic();
    // Turns the box under the device point by -10 degrees for a wheel
    // rotation below 1, else by +10, as one undo step; spine boxes stay.
    void RotateAtPoint(const wxPoint& point, int wheelRotation);
    // Sets the box's angle live: the document is flagged modified, no step.
    void SetAngleLive(Element& box, int angle);

    // The ids of the context menus' entries.
    enum MenuId {
        ID_PROPERTIES = 6099,
        ID_NEW_TEXT_BOX = 6100,
        ID_NEW_IMAGE_BOX = 6101,
        ID_COPY = 6102,
        ID_CUT = 6103,
        ID_PASTE = 6104,
        ID_DELETE = 6105,
        ID_COPY_PAGE_LAYOUT = 6106,
        ID_PASTE_PAGE_LAYOUT = 6107,
        ID_UNDO = 6108,
        ID_REDO = 6109,
        ID_TO_FRONT = 6110,
        ID_TO_BACK = 6111,
        ID_REMOVE_IMAGE = 6112,
        ID_BACKGROUND_COLOUR = 6113,
        ID_TRANSFER_FRAME = 6114,
        ID_TRANSFER_COLOUR = 6115,
        ID_ALIGN_TOP = 6116,
        ID_ALIGN_BOTTOM = 6117,
        ID_ALIGN_LEFT = 6118,
        ID_ALIGN_RIGHT = 6119,
        ID_CENTRE_HORIZONTALLY = 6120,
        ID_CENTRE_VERTICALLY = 6121,
        ID_CENTRE_LAYOUT = 6122,
    };
    // The menu for a node with its entries brought up to date, or null for
    // a node that has none (clip art, a page or spine that is not editable).
    wxMenu* GetContextMenu(BookNode* node);

    // The edits through dialogs. Opens the dialog for the node (a box, a
    // page or the spine); answers whether it was handled.
    bool EditElement(BookNode* node);
    // The colour chooser, then the range, then the background commands.
    void ChooseBackgroundColour(ElementContainer* container);

    // The drops by kind, at a device point.
    wxDragResult DropImage(const wxPoint& point, const wxString& path);
    wxDragResult DropLayout(const wxPoint& point, const wxString& name);
    wxDragResult DropBackground(const wxPoint& point, const wxString& name);
    wxDragResult DropTemplateBackground(const wxPoint& point, const wxString& path);
    // A text onto a text box; no drag kind leads here.
    wxDragResult DropText(const wxPoint& point, const wxString& text);
    // Moves the selection by one millimetre step as one undo step.
    void NudgeSelection(const wxPoint& step);
    // Moves every selected box live by offset (layout units), keeping the
    // selection's centres inside the move area; with snap the selection's
    // top-left snaps to the guides, with grid (when no guide snapped) the
    // first box to the root's grid. Flags the document modified.
    void MoveSelection(wxPoint offset, bool snap, bool grid);
    // Submits what the finished drag changed as one undo step; nothing when
    // the first box is where it started.
    void EndMoveOrResize();
    Command* CreateTransformCommand(Element* element, const wxPoint& oldPosition, const wxSize& oldSize,
                                      const wxPoint& newPosition, const wxSize& newSize);
    // The same for an image box whose picture crop width changed with it.
    Command* CreateTransformImageCommand(ImageElement* element, const wxPoint& oldPosition, const wxSize& oldSize,
                                         const wxPoint& newPosition, const wxSize& newSize, const wxSize& oldCrop,
                                         const wxSize& newCrop);

    // The drag handles: edge bits for resizes (corners are their sums).
    enum Handle { kNoHandle = 0, kTop = 1, kRight = 2, kBottom = 4, kLeft = 8, kMove = 16, kRotate = 32 };
    // Which handle of the box's device frame the point hits, the point first
    // turned back by the box's rotation.
    static int HitTestHandles(const Element& element, const wxPoint& point);

    int GetDragHandle() const { return m_dragHandle; }
    bool IsSnapToGuides() const { return m_snapToGuides; }
    bool IsSnapToPageEdges() const { return m_snapToPageEdges; }
    bool ShowsDoubleClickHints() const { return m_showDoubleClickHints; }

protected:
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // An interrupted drag ends as if the button had been released, so what
    // it changed is one undo step.
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // Adjusts the selection and pops up the menu of the node under the pointer.
    void OnRightDown(wxMouseEvent& event);
    // Edits the selected box, or the node under the pointer, in its dialog.
    void OnLeftDClick(wxMouseEvent& event);

    // The centre and golden-section guides of one page of the given size,
    // positions moved by shift and lines by lineShift.
    static void AddPageGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection, const wxSize& page,
                              const wxPoint& shift, const wxPoint& lineShift);

    // A view made by name: no stack, no editor, no guides.
    EditorView();
    // Repaints the host.
    void Refresh();

private:
    enum ContextMenu { kPageMenu, kSpineMenu, kImageBoxMenu, kBoxMenu, kMultipleMenu, kMenuCount };

    void CreateContextMenus();
    // Enables and labels the entries the menu has.
    void UpdateContextMenu(wxMenu& menu);
    // The handler of every entry of the context menus.
    void OnContextMenuEntry(wxCommandEvent& event);
    // Runs a context menu entry on the context node; entries whose node is
    // of another kind do nothing.
    void RunContextEntry(int id);
    void RunPageEntry(int id, ElementContainer& page);
    void RunBoxEntry(int id, Element& box);
    // The page's boxes and the position a page layout is copied from.
    wxPoint PageLayoutPosition(ElementContainer& page, std::vector<Element*>& boxes);
    void PastePageLayout(ElementContainer& page);
    // The colour goes to the range the user picks.
    void ApplyBackgroundColour(ElementContainer& container, const wxColour& colour);
    void TransferFrame(Element& box);
    // The node a hint or a double-click means: the only selected box when
    // the point hits its frame or a handle, else the node under the point.
    BookNode* NodeForPointer(const wxPoint& mapped);
    wxString GetHintFor(BookNode* node) const;
    bool EditBox(Element& box);
    bool EditPage(ElementContainer& page);
    // A checked node under the mapped point for the background drops: a page
    // that allows backgrounds; null after the warning.
    ElementContainer* BackgroundDropTarget(const wxPoint& mapped, const char* refusal);
    // A picture of the book's factory for the file, upright or turned with
    // the unit; one reference for the caller, null when it cannot be read.
    RotatedImageProxy* CreatePicture(const wxString& path, bool turnWithUnit);
    // A picture onto the page as its background when it is large enough,
    // else the warning naming the smallest size.
    wxDragResult DropBackgroundPicture(ElementContainer& page, const wxString& path);
    // The picture of the file as the page's background, without a check.
    wxDragResult SetBackgroundPicture(ElementContainer& page, const wxString& path);

    template <class Insert>
    void InsertBoxAt(const wxPoint& point, Insert insert);
    // Runs one operation; codes it does not know are ignored.
    void RunOperation(int code);
    void ToggleGrid();
    // The only selected box, null unless exactly one is selected; boxes
    // that left the document are dropped from the selection first.
    Element* GetSingleSelected() const;
    void AfterNavigation();
    // Empties the selection and repaints.
    void ClearSelection();
    // Records the first selected box's position and size as the drag start.
    void RecordStart();
    void RecordStartAngle();
    // Back to idle: no guides, no handle, not dragging; nothing repainted.
    void ResetDrag();
    void BeginDrag(const wxPoint& point);
    void ToggleSelection(const wxPoint& point);
    // The box under a device point, topmost first; null for none.
    Element* BoxAt(const wxPoint& point) const;
    // Resizes the box live by the movement (layout units, in its unrotated
    // frame) of the dragged handle.
    void ResizeBox(Element& box, int dx, int dy, bool snap, bool grid);
    void EndRotate();
    // Ends a running drag with its command and returns to idle.
    void FinishDrag();
    // The guides of a move or of a resize by the dragged handle.
    void BuildMoveGuides();
    void BuildResizeGuides();
    // The outer edges of the page margins around the move area; the far
    // edges less the selection's size for moves.
    void AddPageEdgeGuides(const wxSize& selection, int sides);
    // The guides of another box's edges, from start to end on one axis
    // (AddX or AddY), for a resize that drags the leading or trailing edge.
    using AddGuide = void (GuidelineDecorator::*)(int position, int tolerance, int line, Element* element);
    void AddResizeEdgeGuides(AddGuide add, int start, int end, int shift, Element* box, bool leading, bool trailing);
    // The pointer's angle around the start centre, whole degrees.
    int PointerAngle(const wxPoint& point) const;
    // A layout length in millimetres on the root's layout.
    int Millimetres(int mm) const;

    std::unique_ptr<EditorDecoratorStack> m_stack;
    GuidelineDecorator* m_guides = nullptr;
    std::unique_ptr<NavigationStrategy> m_navigation;
    std::unique_ptr<OffscreenBuffer> m_buffer;
    wxWindow* m_detailBox = nullptr;
    std::array<std::unique_ptr<wxMenu>, kMenuCount> m_menus;
    // The node under the last right-click; forgotten whenever the document
    // changes, so a menu entry never reaches a node that left it.
    BookNode* m_contextNode = nullptr;
    // Where the last right-click was (device).
    wxPoint m_contextPoint;
    int m_toolMode = kEditBoxes;
    int m_dragHandle = 0;
    bool m_showDoubleClickHints = true;
    bool m_dragging = false;
    wxPoint m_lastMotion; // where the last motion of a drag was, in device units
    bool m_snapToGrid = false;
    bool m_snapToPageEdges = true;
    bool m_snapToGuides = true;
    bool m_pendingReselect = false;
    wxPoint m_startPoint;
    wxPoint m_startCentre;
    wxPoint m_startPosition;
    wxSize m_startSize;
    int m_startCrop = 0;
    int m_startAngle = 0;
    int m_startPointerAngle = 0;

    wxDECLARE_ABSTRACT_CLASS(EditorView);
};
