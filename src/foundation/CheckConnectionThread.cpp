/*
 * Adapts a connection check to the transfer thread: the thread's transfer step is the upload's
 * CheckConnection, whose result it returns.
 */
#include "foundation/CheckConnectionThread.h"

#include "foundation/FileUpload.h"

CheckConnectionThread::CheckConnectionThread(wxCurlBase& transfer, FileUpload& upload, wxEvtHandler* handler,
                                             int finishType)
    : TransferThread(transfer, handler, finishType, 0, 0), m_upload(upload)
{
}

bool CheckConnectionThread::Transfer()
{
    return m_upload.CheckConnection();
}
