// An address split into scheme, host, port, path and query, with a map of
// query parameters; ToString puts it back together percent-encoded. Parsing
// never fills the parameter map, and parameters, when there are any, take the
// place of the stored query on output.
#pragma once

#include "foundation/StringMap.h"

#include <wx/string.h>

class URL
{
public:
    // Splits "scheme:[//host[:port]/]path[?query]"; a text without ":" gives
    // five empty parts.
    explicit URL(const wxString& text);
    // The five parts as they are.
    URL(const wxString& scheme, const wxString& host, const wxString& port, const wxString& path,
        const wxString& query);

    const wxString& GetScheme() const { return m_scheme; }
    const wxString& GetHost() const { return m_host; }
    const wxString& GetPort() const { return m_port; }
    const wxString& GetPath() const { return m_path; }
    void SetPath(const wxString& path) { m_path = path; }
    // The stored query, unescaped.
    const wxString& GetStoredQuery() const { return m_query; }

    // The query parameters: plain texts, escaped only on output.
    StringMap& GetParameters() { return m_parameters; }
    const StringMap& GetParameters() const { return m_parameters; }

    // The query as sent: the parameters as "key=value" pairs joined by "&"
    // in the map's order, or else the stored query; escaped.
    wxString GetQuery() const;
    // The whole escaped address. The "/" after a non-empty host is always written.
    wxString ToString() const;

private:
    void Parse(const wxString& text);

    wxString m_scheme;
    wxString m_host;
    wxString m_port;
    wxString m_path;
    wxString m_query;
    StringMap m_parameters;
};

// The reference (an address or a path such as "files/x.dat") resolved against
// the base address as RFC 3986 says; empty when either cannot be read.
wxString ResolveURL(const wxString& base, const wxString& reference);
