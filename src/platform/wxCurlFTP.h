// FTP (and FTPS) requests of the transfer kit: a header-only request, which
// logs in and changes to the addressed folder without sending a file, and an
// upload from a stream. A new object transfers in binary mode, so that files
// arrive byte for byte; missing remote folders are created unless switched off.
#pragma once

#include "platform/wxCurlBase.h"

class wxCurlFTP : public wxCurlBase
{
public:
    enum class TransferMode { Text, Binary };

    wxCurlFTP(const wxString& url = wxString(), const wxString& userName = wxString(),
              const wxString& password = wxString(), wxEvtHandler* handler = nullptr,
              int id = wxID_ANY, long flags = 0);

    // Text mode adds CURLOPT_TRANSFERTEXT to every request (ASCII transfers,
    // which may change line ends); binary mode sends the bytes as they are.
    void SetTransferMode(TransferMode mode) { m_mode = mode; }
    TransferMode GetTransferMode() const { return m_mode; }
    void SetCreateMissingDirs(bool create) { m_createMissingDirs = create; }

    // Header-only request (CURLOPT_HEADER and CURLOPT_NOBODY) on the address
    // plus relativeURL; the answer is kept. True for libcurl success with a
    // last reply from 200 to 298.
    bool Info(const wxString& relativeURL = wxString());
    // Upload of the stream's content (its size must be known) to the address
    // plus relativeURL; true for libcurl success with a reply from 200 to 299.
    bool Upload(wxInputStream& stream, const wxString& relativeURL);

protected:
    void ApplyProtocolOptions() override;

private:
    TransferMode m_mode = TransferMode::Binary;
    bool m_createMissingDirs = true;
};
