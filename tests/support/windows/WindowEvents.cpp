#include "WindowEvents.h"

#include "support/PendingEvents.h"

#include <wx/window.h>

namespace {
bool Deliver(wxWindow* window, wxEvent& event)
{
    event.SetEventObject(window);
    event.SetId(window->GetId());
    return window->ProcessWindowEvent(event);
}
}

bool InjectMouseEvent(wxWindow* window, wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    // The left button is held from its press until its release, and during
    // a double click.
    event.SetLeftDown(type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
    return Deliver(window, event);
}

void SendMouseEvent(wxWindow* window, wxEventType type, const wxPoint& point)
{
    InjectMouseEvent(window, type, point);
    HandlePendingEvents();
}

void SendClick(wxWindow* window, const wxPoint& point)
{
    SendMouseEvent(window, wxEVT_LEFT_DOWN, point);
    SendMouseEvent(window, wxEVT_LEFT_UP, point);
}

void SendKeyEvent(wxWindow* window, wxEventType type, int keyCode, int modifiers)
{
    wxKeyEvent event(type);
    event.m_keyCode = keyCode;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    Deliver(window, event);
    HandlePendingEvents();
}

void SendCaptureLost(wxWindow* window)
{
    wxMouseCaptureLostEvent event(window->GetId());
    Deliver(window, event);
    HandlePendingEvents();
}

void HandlePendingEvents()
{
    DispatchPendingEvents();
}
