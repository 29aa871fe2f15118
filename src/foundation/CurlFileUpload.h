// The FTP (and FTPS) upload: the kit's FTP transfer in binary mode from the
// start, so that files arrive byte for byte, with TCP keep-alive.
#pragma once

#include "foundation/CurlUpload.h"

#include "platform/wxCurlFTP.h"

class CurlFileUpload : public CurlUpload
{
public:
    CurlFileUpload(const wxString& url, const wxString& user, const wxString& password);
    ~CurlFileUpload() override;

    // Logs in and changes to the server folder (a header-only request).
    bool CheckConnection() override;
    bool Upload(const wxString& localFile, const wxString& remoteName) override;

private:
    wxCurlBase& GetTransfer() override { return m_transfer; }
    std::unique_ptr<TransferThread> CreateThread(const wxString& localFile, const wxString& remoteName,
                                                 wxEvtHandler* handler, int finishType, int progressType,
                                                 unsigned long scale) override;

    wxCurlFTP m_transfer;
};
