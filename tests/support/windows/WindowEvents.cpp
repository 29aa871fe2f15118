/*
 * Delivers synthetic mouse, key and capture-lost events straight to a window's handler chain
 * through Deliver. The Send forms then drain the pending-event queue. TypeRealKey instead drives
 * the real keyboard through wxUIActionSimulator, after bringing the window on screen and into
 * focus.
 */
#include "WindowEvents.h"

#include "PointerLock.h"

#include "support/PendingEvents.h"
#include "support/WaitForEvents.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace {
bool Deliver(wxWindow* window, wxEvent& event)
{
    // Handlers that check the event's source object or id see the target window as the sender.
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
    // A typed character carries its Unicode value, which text controls insert.
    if (type == wxEVT_CHAR && keyCode < WXK_START)
        event.m_uniChar = static_cast<wxChar>(keyCode);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    Deliver(window, event);
    HandlePendingEvents();
}

void SendCaptureLost(wxWindow* window)
{
    // As when it is taken for real, the window no longer holds the capture.
    if (window->HasCapture())
        window->ReleaseMouse();
    wxMouseCaptureLostEvent event(window->GetId());
    Deliver(window, event);
    HandlePendingEvents();
}

namespace {
bool TypeRealKey(wxWindow* window, int keyCode, int modifiers, bool focus)
{
    if (!WaitForEvents([window] { return window->IsShownOnScreen(); }, 5000))
        return false;
    const PointerLock pointer;
    wxUIActionSimulator simulator;
    // The pointer goes to the window's centre: a 200 × 100 window at screen (10, 20) gets it at
    // (110, 70).
    simulator.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    wxGetTopLevelParent(window)->Raise();
    if (focus && wxWindow::FindFocus() != window)
        window->SetFocus();
    // Lets the raise and the focus change take effect before the key is typed.
    wxYield();
    return simulator.Char(keyCode, modifiers);
}
}

bool PressRealKey(wxWindow* window, int keyCode, int modifiers)
{
    return TypeRealKey(window, keyCode, modifiers, true);
}

bool PressRealKeyWhereTheFocusIs(wxWindow* topLevel, int keyCode, int modifiers)
{
    return TypeRealKey(topLevel, keyCode, modifiers, false);
}

void HandlePendingEvents()
{
    DispatchPendingEvents();
}
