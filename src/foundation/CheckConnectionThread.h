// The worker thread of a threaded connection check: runs the upload's
// CheckConnection and reports its result as the finish event (no progress).
#pragma once

#include "foundation/TransferThread.h"

class FileUpload;

class CheckConnectionThread : public TransferThread
{
public:
    // transfer is the upload's kit transfer object, which an abort ends.
    CheckConnectionThread(wxCurlBase& transfer, FileUpload& upload, wxEvtHandler* handler, int finishType);

private:
    bool Transfer() override;

    FileUpload& m_upload;
};
