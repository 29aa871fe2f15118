// The byte counts of a running transfer, which the transfer kit queues to a
// transfer object's event handler: the total (0 while unknown) and the part
// transferred so far. Downloads and uploads each have their own kind.
#pragma once

#include <wx/event.h>

class wxCurlProgressEvent : public wxEvent
{
public:
    wxCurlProgressEvent(wxEventType type, int id, double totalBytes, double transferredBytes);

    double GetTotalBytes() const { return m_totalBytes; }
    double GetTransferredBytes() const { return m_transferredBytes; }

    // Sent from the transfer's thread, so it is a thread event, not user interface.
    wxEventCategory GetEventCategory() const override { return wxEVT_CATEGORY_THREAD; }

private:
    double m_totalBytes;
    double m_transferredBytes;
};
