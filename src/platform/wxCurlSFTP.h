// SFTP and SCP uploads of the transfer kit ("sftp://" and "scp://" addresses,
// carried by libssh2). Every request checks the server's host key: against
// the pinned SHA-256 fingerprint when one is set, otherwise against the
// known-hosts file (SshKnownHosts), where a host seen for the first time is
// recorded and a key that differs from the recorded one fails the request.
#pragma once

#include "platform/wxCurlBase.h"

#include <string>

class wxCurlSFTP : public wxCurlBase
{
public:
    wxCurlSFTP(const wxString& url = wxString(), const wxString& userName = wxString(),
               const wxString& password = wxString(), wxEvtHandler* handler = nullptr, int id = wxID_ANY,
               long flags = 0);

    // The SHA-256 fingerprint of the server's key in base64, as ssh-keygen -l
    // shows it (the "SHA256:" before it and "=" padding may be left out or
    // not); only a server with exactly that key is accepted. Empty: none.
    void SetHostKeyFingerprint(const wxString& fingerprint);

    // Upload of the stream's content (its size must be known) to the address
    // plus remoteName; true for libcurl success.
    bool Upload(wxInputStream& stream, const wxString& remoteName);

protected:
    void ApplyProtocolOptions() override;

private:
    static int CheckHostKey(CURL* handle, const curl_khkey* knownKey, const curl_khkey* foundKey,
                            curl_khmatch match, void* self);
    bool RecordNewHost(const curl_khkey& foundKey) const;

    std::string m_fingerprint;
};
