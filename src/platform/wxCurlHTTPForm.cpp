/*
 * Builds file parts for HTTP Basic form posts. Each call adds one part to the form that wxCurlHTTP
 * keeps, and a later Post sends the whole form.
 */
#include "platform/wxCurlHTTPForm.h"

wxCurlHTTPForm::wxCurlHTTPForm(const wxString& url, const wxString& userName, const wxString& password,
                               wxEvtHandler* handler, int id, long flags)
    : wxCurlHTTP(url, userName, password, handler, id, flags)
{
    // Replaces the base's CURLAUTH_ANY, so only Basic is offered when credentials are set.
    SetHttpAuth(CURLAUTH_BASIC);
}

bool wxCurlHTTPForm::AddFileField(bool reset, const wxString& fieldName, const wxString& localPath,
                                  const wxString& fileName, int* error)
{
    if (reset)
        ResetForm();
    curl_mime* form = GetForm();
    curl_mimepart* part = form ? curl_mime_addpart(form) : nullptr;
    // Each step runs only while all earlier ones succeeded. A null part counts as out of memory,
    // and the first failing code is the one reported and returned.
    CURLcode result = part ? CURLE_OK : CURLE_OUT_OF_MEMORY;
    if (result == CURLE_OK)
        result = curl_mime_name(part, fieldName.ToAscii('_').data());
    // libcurl names the part after the local file here; the announced name follows.
    if (result == CURLE_OK)
        result = curl_mime_filedata(part, localPath.fn_str().data());
    if (result == CURLE_OK)
        result = curl_mime_filename(part, fileName.ToAscii('_').data());
    if (result == CURLE_OK)
        result = curl_mime_type(part, "application/octet-stream");
    if (error)
        *error = result;
    return result == CURLE_OK;
}
