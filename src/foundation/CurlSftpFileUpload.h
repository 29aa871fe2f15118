// The SFTP and SCP upload. The server's host key is checked by the kit's
// SFTP transfer: against the pinned fingerprint when one is set, otherwise
// against the per-user known-hosts file, which records a host on first use.
#pragma once

#include "foundation/CurlUploadOf.h"
#include "foundation/SftpUploadThread.h"

#include "platform/wxCurlSFTP.h"

class CurlSftpFileUpload : public CurlUploadOf<wxCurlSFTP, SftpUploadThread>
{
public:
    CurlSftpFileUpload(const wxString& url, const wxString& user, const wxString& password);

    bool Upload(const wxString& localFile, const wxString& remoteName) override;
    void SetHostKeyFingerprint(const wxString& fingerprint) override;
};
