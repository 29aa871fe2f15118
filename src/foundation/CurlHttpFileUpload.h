// The HTTP and HTTPS upload: a PUT on the calling thread, a multipart form
// post on the worker thread; authenticates with HTTP Basic only.
#pragma once

#include "foundation/CurlUpload.h"

#include "platform/wxCurlHTTPForm.h"

class CurlHttpFileUpload : public CurlUpload
{
public:
    CurlHttpFileUpload(const wxString& url, const wxString& user, const wxString& password);
    ~CurlHttpFileUpload() override;

    void SetProxy(const wxString& proxy) override;
    // PUT of the file to the address plus remoteName; true for a status 200-299.
    bool Upload(const wxString& localFile, const wxString& remoteName) override;

private:
    wxCurlBase& GetTransfer() override { return m_transfer; }
    std::unique_ptr<TransferThread> CreateThread(const wxString& localFile, const wxString& remoteName,
                                                 wxEvtHandler* handler, int finishType, int progressType,
                                                 unsigned long scale) override;

    wxCurlHTTPForm m_transfer;
};
