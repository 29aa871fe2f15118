// What the three upload kinds over the kit share: at most one worker thread
// at a time (an upload or a connection check), started, stopped and
// cancelled alike, and the time-outs. While the thread runs, the owner calls
// only Stop, Cancel, StartUpload, StartCheckConnection, Disconnect or the
// destructor; all but Disconnect end the thread first.
#pragma once

#include "foundation/FileUpload.h"

#include <memory>

class TransferThread;
class wxCurlBase;

class CurlUpload : public FileUpload
{
public:
    void SetTimeout(long seconds) override;
    void SetLimits(const TransferLimits& limits) override;
    void SetProxy(const wxString& proxy) override;
    bool CheckConnection() override;
    bool StartCheckConnection(wxEvtHandler* handler, int finishType) override;
    bool StartUpload(const wxString& localFile, const wxString& remoteName, wxEvtHandler* handler,
                     int finishType, int progressType, unsigned long scale) override;
    bool Stop() override;
    bool Cancel() override;
    void Disconnect() override;
    void SetHostKeyFingerprint(const wxString& fingerprint) override;

protected:
    CurlUpload() = default;
    // CurlUploadOf's destructor calls Stop first, while the transfer object
    // still exists.
    ~CurlUpload() override;

    // The kind's transfer object, held by the kind.
    virtual wxCurlBase& GetTransfer() = 0;
    virtual std::unique_ptr<TransferThread> CreateThread(const wxString& localFile,
                                                         const wxString& remoteName, wxEvtHandler* handler,
                                                         int finishType, int progressType,
                                                         unsigned long scale) = 0;

private:
    bool Run(std::unique_ptr<TransferThread> thread);

    std::unique_ptr<TransferThread> m_thread;
};
