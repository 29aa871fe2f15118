// What each upload kind holds: its kit transfer object, by value, which sends
// progress events (no begin or end events) to the thread of a running upload;
// each threaded upload runs on a Thread over that object.
#pragma once

#include "foundation/CurlUpload.h"
#include "foundation/TransferThread.h"

#include "platform/wxCurlBase.h"

#include <memory>

template <typename Transfer, typename Thread>
class CurlUploadOf : public CurlUpload
{
protected:
    CurlUploadOf(const wxString& url, const wxString& user, const wxString& password)
        : m_transfer(url, user, password, nullptr, wxID_ANY, 0)
    {
        m_transfer.SetFlags(wxCURL_SEND_PROGRESS_EVENTS);
    }
    // Ends a running upload while the transfer object still exists.
    ~CurlUploadOf() override { Stop(); }

    Transfer m_transfer;

private:
    wxCurlBase& GetTransfer() override { return m_transfer; }
    std::unique_ptr<TransferThread> CreateThread(const wxString& localFile, const wxString& remoteName,
                                                 wxEvtHandler* handler, int finishType, int progressType,
                                                 unsigned long scale) override
    {
        return std::make_unique<Thread>(m_transfer, localFile, remoteName, handler, finishType, progressType,
                                        scale);
    }
};
