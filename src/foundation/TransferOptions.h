// The time-out and proxy settings that downloads and uploads give their kit
// transfer objects.
#pragma once

#include <wx/string.h>

class wxCurlBase;
struct TransferLimits;

// The transfer fails when connecting (handshakes and an FTP login included)
// takes longer than the connect limit, when a server's answer to a command
// takes longer than the answer limit, or when no byte moves for the stall
// limit once the transfer began.
void ApplyTransferLimits(wxCurlBase& transfer, const TransferLimits& limits);
// "host[:port]": the last ":" splits the host from the decimal port (its
// leading digits; 0, libcurl's default proxy port, without any). An empty
// text changes nothing.
void SetTransferProxy(wxCurlBase& transfer, const wxString& proxy);
// TLS peers are verified against the system's CA store and the extra CA file
// (NetworkCAFile); a certificate that does not check out fails the transfer.
void SetPeerVerification(wxCurlBase& transfer);
