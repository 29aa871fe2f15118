// Lets the main thread's event loop handle events, as a modal dialog's loop
// would, until the condition holds or the time is up.
#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

template <typename Condition>
bool WaitForEvents(Condition condition, long timeoutMs = 20000)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > timeoutMs)
            return false;
        wxYield();
        wxMilliSleep(2);
    }
    return true;
}
