// Handles every event queued with AddPendingEvent/QueueEvent so far, as the
// main loop would.
#pragma once

#include <wx/app.h>

inline void DispatchPendingEvents()
{
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->ProcessPendingEvents();
}
