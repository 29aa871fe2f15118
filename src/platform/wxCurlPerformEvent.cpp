/*
 * Defines the begin and end event types of a request and builds events carrying the address,
 * success flag and response code.
 */
#include "platform/wxCurlPerformEvent.h"

wxDEFINE_EVENT(wxCURL_BEGIN_PERFORM_EVENT, wxCurlPerformEvent);
wxDEFINE_EVENT(wxCURL_END_PERFORM_EVENT, wxCurlPerformEvent);

wxCurlPerformEvent::wxCurlPerformEvent(wxEventType type, int id, const wxString& url,
                                       bool succeeded, long responseCode)
    : wxEvent(id, type), m_url(url), m_succeeded(succeeded), m_responseCode(responseCode)
{
}
