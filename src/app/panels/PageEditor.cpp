#include "app/panels/PageEditor.h"

#include "app/panels/BookDropTarget.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "editor/views/EditorView.h"

#include <wx/dcbuffer.h>
#include <wx/tooltip.h>

namespace {

// The editing operation of a key, or -1 for a key the canvas passes on.
int OperationOfKey(int keyCode)
{
    switch (keyCode) {
    case WXK_DELETE:
        return kDelete;
    case WXK_LEFT:
        return kNudgeLeft;
    case WXK_RIGHT:
        return kNudgeRight;
    case WXK_DOWN:
        return kNudgeDown;
    case WXK_UP:
        return kNudgeUp;
    default:
        return -1;
    }
}

} // namespace

PageEditor::PageEditor(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxString& name)
    : wxScrolledWindow(parent, id, position, size, style | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE, name),
      m_hintTimer(this, kHintTimerId)
{
    if (parent) {
        SetFont(parent->GetFont());
        SetBackgroundColour(parent->GetBackgroundColour());
    }
    Bind(wxEVT_PAINT, &PageEditor::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &PageEditor::OnSize, this);
    Bind(ViewChangedEvent, &PageEditor::OnViewChanged, this);
    Bind(wxEVT_LEFT_DOWN, &PageEditor::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &PageEditor::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &PageEditor::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &PageEditor::OnRightDown, this);
    Bind(wxEVT_MOTION, &PageEditor::OnMotion, this);
    Bind(wxEVT_ENTER_WINDOW, &PageEditor::OnEnterOrLeave, this);
    Bind(wxEVT_LEAVE_WINDOW, &PageEditor::OnEnterOrLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &PageEditor::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &PageEditor::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &PageEditor::OnKeyDown, this);
    Bind(wxEVT_TIMER, &PageEditor::OnHintTimer, this, kHintTimerId);
}

PageEditor::~PageEditor()
{
    if (HasCapture())
        ReleaseMouse();
}

void PageEditor::SetView(BookView* view)
{
    m_view = view;
    if (!view) {
        SetDropTarget(nullptr);
        return;
    }
    view->SetHost(this);
    if (view->AcceptsDrops())
        SetDropTarget(new BookDropTarget(*this));
}

wxPoint PageEditor::ToVirtual(const wxPoint& clientPoint) const
{
    const wxPoint start = GetViewStart();
    return clientPoint + wxPoint(start.x * kScrollUnit, start.y * kScrollUnit);
}

void PageEditor::ShowHint(const wxPoint& clientPoint)
{
    if (!m_view)
        return;
    const wxString hint = m_view->GetHintText(ToVirtual(clientPoint));
    if (hint.empty())
        UnsetToolTip();
    else
        SetToolTip(hint);
}

void PageEditor::HideHint()
{
    m_hintTimer.Stop();
    if (GetToolTip())
        UnsetToolTip();
}

wxString PageEditor::GetShownHint() const
{
    return GetToolTip() ? GetToolTip()->GetTip() : wxString();
}

void PageEditor::SetVirtualSizeFor(const wxSize& clientSize)
{
    if (!m_view)
        return;
    const wxSize size = m_view->GetVirtualSize(clientSize);
    SetVirtualSize(size);
    SetScrollRate(clientSize.x < size.x ? kScrollUnit : 0, clientSize.y < size.y ? kScrollUnit : 0);
}

void PageEditor::Forward(const wxMouseEvent& event)
{
    wxMouseEvent copy(event);
    copy.SetPosition(ToVirtual(event.GetPosition()));
    m_view->ProcessEvent(copy);
}

wxBitmap& PageEditor::BufferFor(const wxSize& clientSize)
{
    if (!m_buffer.IsOk() || m_buffer.GetSize() != clientSize) {
        m_buffer = wxBitmap(clientSize);
        ++m_buffersMade;
    }
    return m_buffer;
}

void PageEditor::OnPaint(wxPaintEvent&)
{
    const wxSize client = GetClientSize();
    // A window squeezed to nothing has nothing to paint, and the toolkit
    // cannot make an empty bitmap.
    if (client.x <= 0 || client.y <= 0) {
        wxPaintDC dc(this);
        return;
    }
    wxBufferedPaintDC dc(this, BufferFor(client), wxBUFFER_CLIENT_AREA);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    PrepareDC(dc);
    if (m_view)
        m_view->OnDraw(&dc);
}

void PageEditor::OnSize(wxSizeEvent& event)
{
    SetVirtualSizeFor(event.GetSize());
    event.Skip();
}

void PageEditor::OnViewChanged(wxCommandEvent&)
{
    // What the hint said may no longer hold.
    HideHint();
    SetVirtualSizeFor(GetClientSize());
    Refresh();
}

void PageEditor::OnLeftDown(wxMouseEvent& event)
{
    HideHint();
    if (m_view) {
        if (!HasCapture())
            CaptureMouse();
        m_dragging = true;
        Forward(event);
    }
    event.Skip();
}

void PageEditor::OnLeftUp(wxMouseEvent& event)
{
    if (m_view && m_dragging) {
        if (HasCapture())
            ReleaseMouse();
        m_dragging = false;
        Forward(event);
    }
    event.Skip();
}

void PageEditor::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (!m_view)
        return;
    m_dragging = false;
    Forward(event);
}

// The hint goes before the context menu comes, which it would cover.
void PageEditor::OnRightDown(wxMouseEvent& event)
{
    HideHint();
    if (m_view)
        Forward(event);
    event.Skip();
}

void PageEditor::OnMotion(wxMouseEvent& event)
{
    if (!m_view)
        return;
    if (m_dragging) {
        Forward(event);
        return;
    }
    // The toolkit would keep a tooltip where it first showed while the
    // pointer moves on: the hint goes, and comes back where the pointer rests.
    HideHint();
    m_hintPoint = event.GetPosition();
    m_hintTimer.StartOnce(kHintDelay);
}

// A menu, a dialog or another window took the pointer, or it left: the
// hint of where it was goes with it.
void PageEditor::OnEnterOrLeave(wxMouseEvent&)
{
    HideHint();
}

void PageEditor::OnWheel(wxMouseEvent& event)
{
    if (!m_view)
        return;
    if (m_view->AcceptsDrops())
        Forward(event);
    else
        event.Skip();
}

// Always handled: the toolkit asserts when the window that held the capture
// leaves its loss unprocessed, which a grab by another program can cause at
// any time.
void PageEditor::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    HideHint();
    if (m_view && m_dragging) {
        m_dragging = false;
        m_view->ProcessEvent(event);
    }
}

void PageEditor::OnKeyDown(wxKeyEvent& event)
{
    const int code = OperationOfKey(event.GetKeyCode());
    if (code < 0) {
        event.Skip();
        return;
    }
    if (!m_view)
        return;
    wxCommandEvent command(EditorCommandEvent, 0);
    command.SetInt(code);
    m_view->ProcessEvent(command);
}

void PageEditor::OnHintTimer(wxTimerEvent&)
{
    ShowHint(m_hintPoint);
}
