// The start and the end of one request of a transfer object, queued by the
// transfer kit when the object's flags ask for them. The end event carries
// whether libcurl reported success and the last response code.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class wxCurlPerformEvent : public wxEvent
{
public:
    wxCurlPerformEvent(wxEventType type = wxEVT_NULL, int id = wxID_ANY,
                       const wxString& url = wxString(), bool succeeded = false, long responseCode = 0);
    wxEvent* Clone() const override { return new wxCurlPerformEvent(*this); }
    wxEventCategory GetEventCategory() const override { return wxEVT_CATEGORY_THREAD; }

    const wxString& GetURL() const { return m_url; }
    bool IsSuccessful() const { return m_succeeded; }
    long GetResponseCode() const { return m_responseCode; }

private:
    wxString m_url;
    bool m_succeeded;
    long m_responseCode;
};

wxDECLARE_EVENT(wxCURL_BEGIN_PERFORM_EVENT, wxCurlPerformEvent);
wxDECLARE_EVENT(wxCURL_END_PERFORM_EVENT, wxCurlPerformEvent);

typedef void (wxEvtHandler::*wxCurlPerformEventFunction)(wxCurlPerformEvent&);
#define wxCurlPerformEventHandler(func) wxEVENT_HANDLER_CAST(wxCurlPerformEventFunction, func)
#define EVT_CURL_BEGIN_PERFORM(id, func) \
    wx__DECLARE_EVT1(wxCURL_BEGIN_PERFORM_EVENT, id, wxCurlPerformEventHandler(func))
#define EVT_CURL_END_PERFORM(id, func) \
    wx__DECLARE_EVT1(wxCURL_END_PERFORM_EVENT, id, wxCurlPerformEventHandler(func))
