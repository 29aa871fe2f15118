/*
 * Carries out HTTP requests over the kit's steps. Every request is limited to http and https, and
 * offers the chosen authentication methods when credentials exist. Get, Put and Post each perform
 * the request and then require a status from 200 to 299.
 */
#include "platform/wxCurlHTTP.h"

wxCurlHTTP::wxCurlHTTP(const wxString& url, const wxString& userName, const wxString& password,
                       wxEvtHandler* handler, int id, long flags)
    : wxCurlBase(url, userName, password, handler, id, flags)
{
}

wxCurlHTTP::~wxCurlHTTP()
{
    ResetForm();
}

void wxCurlHTTP::ApplyProtocolOptions()
{
    // Addresses come from outside (the tenant's servers, template indexes):
    // a file:// or any other scheme must never be fetched through here.
    curl_easy_setopt(GetCurlHandle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(GetCurlHandle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Without a user name or password, CURLOPT_HTTPAUTH stays at the value the handle reset left.
    if (!GetUsername().empty() || !GetPassword().empty())
        curl_easy_setopt(GetCurlHandle(), CURLOPT_HTTPAUTH, static_cast<long>(m_httpAuth));
}

bool wxCurlHTTP::Get(wxOutputStream& stream, const wxString& relativeURL)
{
    if (!PrepareRequest(relativeURL, false))
        return false;
    SetOutputStream(stream);
    return Perform() && IsSuccess();
}

bool wxCurlHTTP::Put(wxInputStream& stream, const wxString& relativeURL)
{
    return PerformUpload(stream, relativeURL) && IsSuccess();
}

bool wxCurlHTTP::Post(const wxString& relativeURL)
{
    // upload is true so that the progress events carry the posted byte counts rather than the
    // received ones.
    if (!PrepareRequest(relativeURL, true))
        return false;
    curl_easy_setopt(GetCurlHandle(), CURLOPT_MIMEPOST, GetForm());
    return Perform() && IsSuccess();
}

curl_mime* wxCurlHTTP::GetForm()
{
    // The form is made on the object's handle on first use and stays null without a handle; in
    // that case Post's PrepareRequest has already failed.
    if (!m_form && GetCurlHandle())
        m_form = curl_mime_init(GetCurlHandle());
    return m_form;
}

void wxCurlHTTP::ResetForm()
{
    // curl_mime_free does nothing on null, so this may run, as the destructor does, on an object
    // that never built a form.
    curl_mime_free(m_form);
    m_form = nullptr;
}
