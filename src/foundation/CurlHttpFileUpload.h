// The HTTP and HTTPS upload: a PUT on the calling thread, a multipart form
// post on the worker thread; authenticates with HTTP Basic only.
#pragma once

#include "foundation/CurlUploadOf.h"
#include "foundation/HttpUploadThread.h"

#include "platform/wxCurlHTTPForm.h"

class CurlHttpFileUpload : public CurlUploadOf<wxCurlHTTPForm, HttpUploadThread>
{
public:
    CurlHttpFileUpload(const wxString& url, const wxString& user, const wxString& password);

    void SetProxy(const wxString& proxy) override;
    // PUT of the file to the address plus remoteName; true for a status 200-299.
    bool Upload(const wxString& localFile, const wxString& remoteName) override;
};
