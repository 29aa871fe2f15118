// The worker thread of a threaded SFTP or SCP upload: sends the local file under
// the remote name into the server folder of the transfer's address.
#pragma once

#include "foundation/UploadTransferThread.h"

class wxCurlSFTP;

class SftpUploadThread : public UploadTransferThread
{
public:
    SftpUploadThread(wxCurlSFTP& transfer, const wxString& localFile, const wxString& remoteName,
                     wxEvtHandler* handler, int finishType, int progressType, unsigned long scale);

private:
    bool Transfer() override;

    wxCurlSFTP& m_upload;
};
