/*
 * Splits an address into parts with plain string searches, rebuilds it with percent-encoding per
 * part, and resolves relative references through libcurl's URL handle. Escaping works on the UTF-8
 * bytes, keeping letters, digits and each part's listed marks and writing every other byte as "%"
 * with two uppercase hex digits.
 */
#include "foundation/URL.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {
const char* const kAlphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The bytes each part writes unchanged besides letters and digits; every
// other byte (all of 128 and above) becomes "%XX".
const char* const kHostSafe = "!'()*-._~";
const char* const kPathSafe = "!'()*-./_~";
const char* const kQuerySafe = "!&'()*-.=_~";
const char* const kParameterSafe = "*-._";

bool IsSafe(unsigned char byte, const char* safe)
{
    // Byte 0 is excluded explicitly, since strchr would find the terminating null in either list.
    return byte != 0 && byte < 128 && (std::strchr(kAlphanumeric, byte) || std::strchr(safe, byte));
}

// Escapes the UTF-8 form of the text; a parameter writes a blank as "+".
wxString Escape(const wxString& text, const char* safe, bool blankAsPlus = false)
{
    static const char kHex[] = "0123456789ABCDEF";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    wxString escaped;
    for (size_t i = 0; i < utf8.length(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(utf8[i]);
        if (IsSafe(byte, safe))
            escaped += static_cast<char>(byte);
        else if (blankAsPlus && byte == ' ')
            escaped += '+';
        else
            escaped << '%' << kHex[byte >> 4] << kHex[byte & 15];
    }
    return escaped;
}
}

URL::URL(const wxString& text)
{
    Parse(text);
}

URL::URL(const wxString& scheme, const wxString& host, const wxString& port, const wxString& path,
         const wxString& query)
    : m_scheme(scheme), m_host(host), m_port(port), m_path(path), m_query(query)
{
}

void URL::Parse(const wxString& text)
{
    m_parameters.clear();
    const int colon = text.Find(':');
    if (colon == wxNOT_FOUND)
        return;
    m_scheme = text.Left(colon);
    wxString rest = text.Mid(colon + 1);
    if (rest.StartsWith("//", &rest)) {
        const int slash = rest.Find('/');
        const wxString authority = slash == wxNOT_FOUND ? rest : rest.Left(slash);
        m_host = authority.BeforeFirst(':', &m_port);
        if (slash == wxNOT_FOUND)
            return;
        rest = rest.Mid(slash + 1);
    }
    m_path = rest.BeforeFirst('?', &m_query);
}

wxString URL::GetQuery() const
{
    if (m_parameters.empty())
        return Escape(m_query, kQuerySafe);
    wxString query;
    for (const auto& parameter : m_parameters) {
        if (!query.empty())
            query += '&';
        query << Escape(parameter.first, kParameterSafe, true) << '='
              << Escape(parameter.second, kParameterSafe, true);
    }
    return query;
}

wxString URL::ToString() const
{
    wxString text = m_scheme + ":";
    if (!m_host.empty()) {
        text << "//" << Escape(m_host, kHostSafe);
        if (!m_port.empty())
            text << ':' << Escape(m_port, kHostSafe);
        // Matches Parse, which drops this "/" with the authority, so the stored path never starts
        // with it.
        text << '/';
    }
    text << Escape(m_path, kPathSafe);
    const wxString query = GetQuery();
    if (!query.empty())
        text << '?' << query;
    return text;
}

wxString ResolveURL(const wxString& base, const wxString& reference)
{
    // The handle is released on every return; a failed curl_url makes ok false.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* resolved = nullptr;
    // Setting a relative reference on a handle that holds the base resolves it.
    const bool ok = url && curl_url_set(url.get(), CURLUPART_URL, base.utf8_str(), 0) == CURLUE_OK &&
                    curl_url_set(url.get(), CURLUPART_URL, reference.utf8_str(), 0) == CURLUE_OK &&
                    curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) == CURLUE_OK;
    const wxString text = ok ? wxString::FromUTF8(resolved) : wxString();
    // curl_free accepts null, so this also runs when any step failed.
    curl_free(resolved);
    return text;
}
