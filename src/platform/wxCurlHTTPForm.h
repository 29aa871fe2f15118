// The HTTP transfer of form uploads: authenticates with HTTP Basic only and
// adds file parts to the multipart form that wxCurlHTTP::Post sends.
#pragma once

#include "platform/wxCurlHTTP.h"

class wxCurlHTTPForm : public wxCurlHTTP
{
public:
    wxCurlHTTPForm(const wxString& url = wxString(), const wxString& userName = wxString(),
                   const wxString& password = wxString(), wxEvtHandler* handler = nullptr, int id = wxID_ANY,
                   long flags = 0);

    // Appends a part named fieldName that carries the local file's content
    // (read by libcurl while posting) announced as fileName, with the type
    // "application/octet-stream"; with reset the form is emptied first. The
    // field and file names, which the server sees, go out as ASCII with "_"
    // for every other character; the local file is opened by its own name.
    // error (when not null) receives libcurl's result; true when it is 0.
    bool AddFileField(bool reset, const wxString& fieldName, const wxString& localPath,
                      const wxString& fileName, int* error = nullptr);
};
