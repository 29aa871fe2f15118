// The time-out and proxy settings that downloads and uploads give their kit
// transfer objects.
#pragma once

#include <wx/string.h>

class wxCurlBase;

// The transfer fails when connecting takes longer than this, or when less
// than one byte per second moves for this long.
void SetTransferTimeout(wxCurlBase& transfer, long seconds);
// "host[:port]": the last ":" splits the host from the decimal port (its
// leading digits; 0, libcurl's default proxy port, without any). An empty
// text changes nothing.
void SetTransferProxy(wxCurlBase& transfer, const wxString& proxy);
// TLS peers are verified against the system's CA store and the extra CA file
// (NetworkCAFile); a certificate that does not check out fails the transfer.
void SetPeerVerification(wxCurlBase& transfer);
