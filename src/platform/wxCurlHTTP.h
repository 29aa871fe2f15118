// HTTP and HTTPS requests of the transfer kit: GET into a stream, PUT from a
// stream, and POST of a multipart form that the object keeps. Each succeeds
// when libcurl reports success and the status is 200 to 299; redirections
// are not followed.
#pragma once

#include "platform/wxCurlBase.h"

class wxCurlHTTP : public wxCurlBase
{
public:
    wxCurlHTTP(const wxString& url = wxString(), const wxString& userName = wxString(),
               const wxString& password = wxString(), wxEvtHandler* handler = nullptr,
               int id = wxID_ANY, long flags = 0);
    ~wxCurlHTTP() override;

    // The authentication methods offered when a user name or password is set
    // (CURLOPT_HTTPAUTH); any method (CURLAUTH_ANY) unless changed.
    void SetHttpAuth(unsigned long methods) { m_httpAuth = methods; }
    unsigned long GetHttpAuth() const { return m_httpAuth; }

    // GET of the address plus relativeURL; the body goes to the stream, also
    // with an error status.
    bool Get(wxOutputStream& stream, const wxString& relativeURL = wxString());
    // PUT of the stream's content (its size must be known).
    bool Put(wxInputStream& stream, const wxString& relativeURL = wxString());
    // POST of the form (multipart/form-data); the answer is kept.
    bool Post(const wxString& relativeURL = wxString());

    // The form posted by Post, created on first use; parts are added with
    // libcurl's curl_mime_addpart and its companions. Freed by ResetForm and
    // with the object.
    curl_mime* GetForm();
    void ResetForm();

protected:
    void ApplyProtocolOptions() override;

private:
    bool IsSuccess() const { return IsInRange(GetResponseCode(), 200, 299); }

    unsigned long m_httpAuth = CURLAUTH_ANY;
    curl_mime* m_form = nullptr;
};
