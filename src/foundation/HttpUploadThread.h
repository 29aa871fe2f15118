// The worker thread of a threaded HTTP upload: posts the local file as the
// form field "file", announced under the remote name, to the transfer's address.
#pragma once

#include "foundation/UploadTransferThread.h"

class wxCurlHTTPForm;

class HttpUploadThread : public UploadTransferThread
{
public:
    HttpUploadThread(wxCurlHTTPForm& transfer, const wxString& localFile, const wxString& remoteName,
                     wxEvtHandler* handler, int finishType, int progressType, unsigned long scale);

private:
    // The part is added to the transfer's form and stays there: an object
    // serves one file.
    bool Transfer() override;

    wxCurlHTTPForm& m_form;
};
