// Progress of an upload (sent bytes), queued by the transfer kit.
#pragma once

#include "platform/wxCurlProgressEvent.h"

// Differs from the base only in its event type, so its byte counts are bytes sent.
class wxCurlUploadEvent : public wxCurlProgressEvent
{
public:
    wxCurlUploadEvent(int id = wxID_ANY, double totalBytes = 0, double transferredBytes = 0);
    // Clone keeps the derived type, so handlers bound to wxCURL_UPLOAD_EVENT receive a
    // wxCurlUploadEvent.
    wxEvent* Clone() const override { return new wxCurlUploadEvent(*this); }
};

wxDECLARE_EVENT(wxCURL_UPLOAD_EVENT, wxCurlUploadEvent);

typedef void (wxEvtHandler::*wxCurlUploadEventFunction)(wxCurlUploadEvent&);
#define wxCurlUploadEventHandler(func) wxEVENT_HANDLER_CAST(wxCurlUploadEventFunction, func)
// Binds func in a static event table for upload progress from transfer objects with the given id.
#define EVT_CURL_UPLOAD(id, func) \
    wx__DECLARE_EVT1(wxCURL_UPLOAD_EVENT, id, wxCurlUploadEventHandler(func))
