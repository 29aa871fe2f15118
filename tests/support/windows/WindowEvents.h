// Input for a window under test, delivered the way the toolkit delivers it:
// the event goes through the window's handler chain (ProcessWindowEvent),
// then the events queued meanwhile are handled as the main loop would.
// The Inject forms stop before the queued events, so a test can check that
// a handler queued its result instead of acting at once.
#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

class wxWindow;

// A mouse event of type (wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_ENTER_WINDOW
// ...) at point in the window's client coordinates; the button states
// follow the type. True when a handler took it.
bool InjectMouseEvent(wxWindow* window, wxEventType type, const wxPoint& point = wxPoint(1, 1));
void SendMouseEvent(wxWindow* window, wxEventType type, const wxPoint& point = wxPoint(1, 1));
// Left button down and up at point.
void SendClick(wxWindow* window, const wxPoint& point = wxPoint(1, 1));
// wxEVT_KEY_DOWN, wxEVT_CHAR or wxEVT_KEY_UP with the key code and modifiers
// (wxMOD_*); a character event carries the code as its Unicode value too.
void SendKeyEvent(wxWindow* window, wxEventType type, int keyCode, int modifiers = wxMOD_NONE);
// The window lost the mouse capture (a modal dialog or a menu took it): it
// no longer holds it and gets the capture-lost event.
void SendCaptureLost(wxWindow* window);
// A key pressed on the real keyboard through the display server (XTest)
// into window, for the few end-to-end checks of what the toolkit itself does
// with a key: waits until the window is on screen, holds the PointerLock,
// puts the pointer over the window (the display has no window manager to
// give the focus), raises its top-level window, focuses the window unless
// it already has the focus, and types keyCode with the modifiers (wxMOD_*). False when the window never
// came on screen.
bool PressRealKey(wxWindow* window, int keyCode, int modifiers = wxMOD_NONE);
// The same into a top-level window as the user left it: the pointer goes
// over it and it is raised, but its focus is not moved, so the key goes
// wherever the focus stands inside it (or nowhere).
bool PressRealKeyWhereTheFocusIs(wxWindow* topLevel, int keyCode, int modifiers = wxMOD_NONE);
// Handles every event queued so far.
void HandlePendingEvents();
