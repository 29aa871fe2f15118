// A progress monitor that posts its progress as command events to a window,
// so that work on a worker thread can report to the GUI thread. The
// percentage travels in the event's client data as a pointer-sized integer.
#pragma once

#include "foundation/ProgressMonitor.h"

#include <wx/event.h>

wxDECLARE_EVENT(MonitorProgressEvent, wxCommandEvent);
wxDECLARE_EVENT(MonitorDoneEvent, wxCommandEvent);

class EventProgressMonitor : public ProgressMonitor
{
public:
    EventProgressMonitor(wxEvtHandler* window, int progressId, int doneId);

    // Posts a progress event with 0 %.
    void SetRange(size_t range) override;
    // Posts the done event when the position reaches the range, else a progress event.
    bool SetPosition(size_t position) override;

private:
    void Post(wxEventType type, int id, int percentage);

    wxEvtHandler* m_window;
    int m_progressId;
    int m_doneId;
};
