// The FTP (and FTPS) upload: the kit's FTP transfer in binary mode from the
// start, so that files arrive byte for byte, with TCP keep-alive.
#pragma once

#include "foundation/CurlUploadOf.h"
#include "foundation/UploadThread.h"

#include "platform/wxCurlFTP.h"

class CurlFileUpload : public CurlUploadOf<wxCurlFTP, UploadThread>
{
public:
    CurlFileUpload(const wxString& url, const wxString& user, const wxString& password);

    // Logs in and changes to the server folder (a header-only request).
    bool CheckConnection() override;
    bool Upload(const wxString& localFile, const wxString& remoteName) override;
};
