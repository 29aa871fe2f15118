/*
 * Runs FTP requests through the kit's steps. Each request's protocol options set the transfer mode
 * and folder creation. Info or Upload then performs the request and checks the last reply code.
 */
#include "platform/wxCurlFTP.h"

wxCurlFTP::wxCurlFTP(const wxString& url, const wxString& userName, const wxString& password,
                     wxEvtHandler* handler, int id, long flags)
    : wxCurlBase(url, userName, password, handler, id, flags)
{
}

void wxCurlFTP::ApplyProtocolOptions()
{
    CURL* handle = GetCurlHandle();
    // Applied by every PrepareRequest after it resets the handle, so a changed mode takes effect
    // from the next request on.
    curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, m_mode == TransferMode::Text ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS,
                     m_createMissingDirs ? static_cast<long>(CURLFTP_CREATE_DIR) : 0L);
}

bool wxCurlFTP::Info(const wxString& relativeURL)
{
    if (!PrepareRequest(relativeURL, false))
        return false;
    // These are set after PrepareRequest has reset the handle, so they hold for this request only
    // and never reach a later Upload.
    curl_easy_setopt(GetCurlHandle(), CURLOPT_HEADER, 1L);
    curl_easy_setopt(GetCurlHandle(), CURLOPT_NOBODY, 1L);
    return Perform() && IsInRange(GetResponseCode(), 200, 298);
}

bool wxCurlFTP::Upload(wxInputStream& stream, const wxString& relativeURL)
{
    return PerformUpload(stream, relativeURL) && IsInRange(GetResponseCode(), 200, 299);
}
