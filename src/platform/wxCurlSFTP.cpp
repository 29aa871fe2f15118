#include "platform/wxCurlSFTP.h"

#include "platform/SshKnownHosts.h"

#include <wx/base64.h>

#include <cstdlib>
#include <memory>

namespace {
// Host and port of an "sftp://" or "scp://" address as libcurl reads them;
// the port is the protocol's default (22) when the address names none.
bool SplitHostAndPort(const wxString& address, std::string& host, long& port)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* hostText = nullptr;
    char* portText = nullptr;
    const bool split = url
                       && curl_url_set(url.get(), CURLUPART_URL, address.ToAscii('_').data(), 0) == CURLUE_OK
                       && curl_url_get(url.get(), CURLUPART_HOST, &hostText, 0) == CURLUE_OK
                       && curl_url_get(url.get(), CURLUPART_PORT, &portText, CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (split) {
        host = hostText;
        // An IPv6 address is written without its brackets, as libcurl passes it on.
        if (host.size() > 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        port = std::strtol(portText, nullptr, 10);
    }
    curl_free(hostText);
    curl_free(portText);
    return split;
}

std::string RawKey(const curl_khkey& key)
{
    if (key.len > 0)
        return std::string(key.key, key.len);
    // A length of 0 means a base64 text.
    const wxMemoryBuffer raw = wxBase64Decode(key.key);
    return std::string(static_cast<const char*>(raw.GetData()), raw.GetDataLen());
}
}

wxCurlSFTP::wxCurlSFTP(const wxString& url, const wxString& userName, const wxString& password,
                       wxEvtHandler* handler, int id, long flags)
    : wxCurlBase(url, userName, password, handler, id, flags)
{
}

void wxCurlSFTP::SetHostKeyFingerprint(const wxString& fingerprint)
{
    wxString pin = fingerprint;
    pin.Trim(true).Trim(false);
    pin.StartsWith("SHA256:", &pin);
    m_fingerprint = pin.ToStdString();
}

bool wxCurlSFTP::Upload(wxInputStream& stream, const wxString& remoteName)
{
    return PerformUpload(stream, remoteName);
}

void wxCurlSFTP::ApplyProtocolOptions()
{
    CURL* handle = GetCurlHandle();
    // libcurl copies the texts.
    curl_easy_setopt(handle, CURLOPT_SSH_KNOWNHOSTS, SshKnownHosts::GetFile().fn_str().data());
    curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &CheckHostKey);
    curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, this);
    // With a pin, libcurl compares the key with it and skips the known hosts.
    if (!m_fingerprint.empty())
        curl_easy_setopt(handle, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, m_fingerprint.c_str());
}

int wxCurlSFTP::CheckHostKey(CURL*, const curl_khkey*, const curl_khkey* foundKey, curl_khmatch match,
                             void* self)
{
    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
        return foundKey && static_cast<wxCurlSFTP*>(self)->RecordNewHost(*foundKey) ? CURLKHSTAT_FINE
                                                                                    : CURLKHSTAT_REJECT;
    default: // the recorded key differs
        return CURLKHSTAT_REJECT;
    }
}

bool wxCurlSFTP::RecordNewHost(const curl_khkey& foundKey) const
{
    std::string host;
    long port = 0;
    if (!SplitHostAndPort(GetURL(), host, port))
        return false;
    // libssh2 reports a key of another type than the recorded one as missing:
    // a host whose key type changed has changed its key.
    if (SshKnownHosts::Knows(host, port))
        return false;
    // A key that cannot be recorded (an unwritable folder) is still accepted
    // for this transfer, as OpenSSH's ssh does; it is met as new next time.
    SshKnownHosts::Record(host, port, RawKey(foundKey));
    return true;
}
