#include "support/views/ViewTestHost.h"

#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "support/views/ViewDropTarget.h"

#include <wx/dcclient.h>
#include <wx/tooltip.h>

ViewTestHost::ViewTestHost(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE, "PageEditor"),
      m_hintTimer(this)
{
    Bind(wxEVT_PAINT, &ViewTestHost::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &ViewTestHost::OnSize, this);
    Bind(ViewChangedEvent, &ViewTestHost::OnViewChanged, this);
    Bind(wxEVT_LEFT_DOWN, &ViewTestHost::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ViewTestHost::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &ViewTestHost::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &ViewTestHost::OnRightDown, this);
    Bind(wxEVT_MOTION, &ViewTestHost::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &ViewTestHost::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ViewTestHost::OnCaptureLost, this);
    Bind(wxEVT_TIMER, &ViewTestHost::OnHintTimer, this);
}

ViewTestHost::~ViewTestHost()
{
    if (HasCapture())
        ReleaseMouse();
}

void ViewTestHost::SetView(BookView* view)
{
    m_view = view;
    if (!view) {
        SetDropTarget(nullptr);
        return;
    }
    view->SetHost(this);
    if (view->AcceptsDrops())
        SetDropTarget(new ViewDropTarget(*this));
}

wxPoint ViewTestHost::ToVirtual(const wxPoint& clientPoint) const
{
    const wxPoint start = GetViewStart();
    return clientPoint + wxPoint(start.x * kScrollUnit, start.y * kScrollUnit);
}

void ViewTestHost::ShowHint(const wxPoint& clientPoint)
{
    if (!m_view)
        return;
    const wxString hint = m_view->GetHintText(ToVirtual(clientPoint));
    if (hint.empty())
        UnsetToolTip();
    else
        SetToolTip(hint);
}

wxString ViewTestHost::GetShownHint() const
{
    return GetToolTip() ? GetToolTip()->GetTip() : wxString();
}

void ViewTestHost::SetVirtualSizeFor(const wxSize& clientSize)
{
    if (!m_view)
        return;
    const wxSize size = m_view->GetVirtualSize(clientSize);
    SetVirtualSize(size);
    SetScrollRate(clientSize.x < size.x ? kScrollUnit : 0, clientSize.y < size.y ? kScrollUnit : 0);
}

void ViewTestHost::Forward(const wxMouseEvent& event)
{
    wxMouseEvent copy(event);
    const wxPoint moved = ToVirtual(event.GetPosition());
    copy.SetPosition(moved);
    m_view->ProcessEvent(copy);
}

void ViewTestHost::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoPrepareDC(dc);
    if (m_view)
        m_view->OnDraw(&dc);
}

void ViewTestHost::OnSize(wxSizeEvent& event)
{
    SetVirtualSizeFor(event.GetSize());
    event.Skip();
}

void ViewTestHost::OnViewChanged(wxCommandEvent&)
{
    SetVirtualSizeFor(GetClientSize());
    Refresh();
}

void ViewTestHost::OnLeftDown(wxMouseEvent& event)
{
    if (m_view) {
        if (!HasCapture())
            CaptureMouse();
        m_dragging = true;
        Forward(event);
    }
    event.Skip();
}

void ViewTestHost::OnLeftUp(wxMouseEvent& event)
{
    if (m_view && m_dragging) {
        if (HasCapture())
            ReleaseMouse();
        m_dragging = false;
        Forward(event);
    }
    event.Skip();
}

void ViewTestHost::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (!m_view)
        return;
    m_dragging = false;
    Forward(event);
}

void ViewTestHost::OnRightDown(wxMouseEvent& event)
{
    if (m_view)
        Forward(event);
    event.Skip();
}

void ViewTestHost::OnMotion(wxMouseEvent& event)
{
    if (!m_view)
        return;
    if (m_dragging)
        Forward(event);
    else
        m_hintTimer.StartOnce(kHintDelay);
}

void ViewTestHost::OnWheel(wxMouseEvent& event)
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
void ViewTestHost::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    if (m_view && m_dragging) {
        m_dragging = false;
        m_view->ProcessEvent(event);
    }
}

void ViewTestHost::OnHintTimer(wxTimerEvent&)
{
    ShowHint(ScreenToClient(wxGetMousePosition()));
}
