// Ordered list of German messages filled by loaders, savers, exporters and
// transfers, shown joined by line breaks.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class ErrorList
{
public:
    void Add(const wxString& message) { m_messages.Add(message); }
    void AddAll(const ErrorList& other);
    bool HasErrors() const { return !m_messages.IsEmpty(); }
    size_t GetCount() const { return m_messages.GetCount(); }
    const wxString& GetMessage(size_t index) const { return m_messages[index]; }
    void Clear() { m_messages.Clear(); }

    // Every message followed by "\n".
    wxString GetText() const { return GetTextLimited(m_messages.GetCount()); }
    // The first n messages, each followed by "\n".
    wxString GetTextLimited(size_t n) const;

private:
    wxArrayString m_messages;
};
