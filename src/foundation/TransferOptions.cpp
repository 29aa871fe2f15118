/*
 * Writes libcurl options onto a kit transfer object: the three time limits, an optional proxy host
 * and port, and the TLS certificate and host-name checks.
 */
#include "foundation/TransferOptions.h"

#include "foundation/TransferLimits.h"

#include "platform/wxCurlBase.h"

void ApplyTransferLimits(wxCurlBase& transfer, const TransferLimits& limits)
{
    transfer.SetOpt(CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    transfer.SetOpt(CURLOPT_SERVER_RESPONSE_TIMEOUT, limits.answerSeconds);
    transfer.SetStallTime(limits.stallSeconds);
}

void SetTransferProxy(wxCurlBase& transfer, const wxString& proxy)
{
    if (proxy.empty())
        return;
    const int colon = proxy.Find(':', true);
    if (colon == wxNOT_FOUND) {
        transfer.SetOpt(CURLOPT_PROXY, static_cast<const char*>(proxy.mb_str()));
        return;
    }
    transfer.SetOpt(CURLOPT_PROXY, static_cast<const char*>(proxy.Left(colon).mb_str()));
    const wxString port = proxy.Mid(colon + 1);
    unsigned long number = 0;
    // An all-digit port gives npos, so Left keeps the whole text; "8080x" keeps "8080"; a port
    // with no leading digit gives an empty text, ToULong fails and number stays 0.
    port.Left(port.find_first_not_of("0123456789")).ToULong(&number);
    transfer.SetOpt(CURLOPT_PROXYPORT, static_cast<long>(number));
}

void SetPeerVerification(wxCurlBase& transfer)
{
    transfer.SetOpt(CURLOPT_SSL_VERIFYPEER, 1L);
    transfer.SetOpt(CURLOPT_SSL_VERIFYHOST, 2L);
}
