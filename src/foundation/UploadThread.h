// The worker thread of a threaded FTP upload: sends the local file under
// the remote name into the server folder of the transfer's address.
#pragma once

#include "foundation/UploadTransferThread.h"

class wxCurlFTP;

class UploadThread : public UploadTransferThread
{
public:
    UploadThread(wxCurlFTP& transfer, const wxString& localFile, const wxString& remoteName,
                 wxEvtHandler* handler, int finishType, int progressType, unsigned long scale);

private:
    bool Transfer() override;

    wxCurlFTP& m_upload;
};
