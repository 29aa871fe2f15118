// Progress of a download (received bytes), queued by the transfer kit.
#pragma once

#include "platform/wxCurlProgressEvent.h"

// Differs from the base only in its event type, so its byte counts are bytes received.
class wxCurlDownloadEvent : public wxCurlProgressEvent
{
public:
    wxCurlDownloadEvent(int id = wxID_ANY, double totalBytes = 0, double transferredBytes = 0);
    // Clone keeps the derived type, so handlers bound to wxCURL_DOWNLOAD_EVENT receive a
    // wxCurlDownloadEvent.
    wxEvent* Clone() const override { return new wxCurlDownloadEvent(*this); }
};

wxDECLARE_EVENT(wxCURL_DOWNLOAD_EVENT, wxCurlDownloadEvent);

typedef void (wxEvtHandler::*wxCurlDownloadEventFunction)(wxCurlDownloadEvent&);
#define wxCurlDownloadEventHandler(func) wxEVENT_HANDLER_CAST(wxCurlDownloadEventFunction, func)
// Binds func in a static event table for this event type from transfer objects with the given id.
#define EVT_CURL_DOWNLOAD(id, func) \
    wx__DECLARE_EVT1(wxCURL_DOWNLOAD_EVENT, id, wxCurlDownloadEventHandler(func))
