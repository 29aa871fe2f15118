/*
 * Progress reports become events queued to a window. Progress events carry the percentage; the
 * done event carries 0.
 */
#include "foundation/EventProgressMonitor.h"

#include <cstdint>

// Defined in this order, so the progress type is made before the done type.
wxDEFINE_EVENT(MonitorProgressEvent, wxCommandEvent);
wxDEFINE_EVENT(MonitorDoneEvent, wxCommandEvent);

EventProgressMonitor::EventProgressMonitor(wxEvtHandler* window, int progressId, int doneId)
    : m_window(window), m_progressId(progressId), m_doneId(doneId)
{
}

void EventProgressMonitor::SetRange(size_t range)
{
    ProgressMonitor::SetRange(range);
    // Right after a new range the percentage is 0.
    Post(MonitorProgressEvent, m_progressId, GetPercentage());
}

bool EventProgressMonitor::SetPosition(size_t position)
{
    ProgressMonitor::SetPosition(position);
    // Example: range 10 and position 10 post only the done event, with no final 100 % progress
    // event.
    if (GetPosition() == GetRange())
        Post(MonitorDoneEvent, m_doneId, 0);
    else
        Post(MonitorProgressEvent, m_progressId, GetPercentage());
    return true;
}

void EventProgressMonitor::Post(wxEventType type, int id, int percentage)
{
    wxCommandEvent event(type, id);
    // Passed through intptr_t so that the receiver can cast the pointer back to the integer.
    event.SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(percentage)));
    // A copy is queued and handled later on the window's event loop.
    m_window->AddPendingEvent(event);
}
