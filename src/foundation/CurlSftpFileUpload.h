// The SFTP and SCP upload. The server's host key is checked by the kit's
// SFTP transfer: against the pinned fingerprint when one is set, otherwise
// against the per-user known-hosts file, which records a host on first use.
#pragma once

#include "foundation/CurlUpload.h"

#include "platform/wxCurlSFTP.h"

class CurlSftpFileUpload : public CurlUpload
{
public:
    CurlSftpFileUpload(const wxString& url, const wxString& user, const wxString& password);
    ~CurlSftpFileUpload() override;

    bool Upload(const wxString& localFile, const wxString& remoteName) override;
    void SetHostKeyFingerprint(const wxString& fingerprint) override;

private:
    wxCurlBase& GetTransfer() override { return m_transfer; }
    std::unique_ptr<TransferThread> CreateThread(const wxString& localFile, const wxString& remoteName,
                                                 wxEvtHandler* handler, int finishType, int progressType,
                                                 unsigned long scale) override;

    wxCurlSFTP m_transfer;
};
