// The attributes of one start tag as expat hands them over: names and values
// in UTF-8, in document order. The wide list (name, value, name, value, ...)
// is decoded only when a reader asks for it, once per tag; a reader that
// looks at a few values reads them where they stand.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

class SAXStrings;

class SAXAttributes
{
public:
    // Decodes with the parser's strings, which outlive the attributes.
    explicit SAXAttributes(SAXStrings& strings);
    SAXAttributes(const SAXAttributes&) = delete;
    SAXAttributes& operator=(const SAXAttributes&) = delete;

    // The number of attributes (name and value pairs).
    size_t GetCount() const { return m_count; }
    const char* GetName(size_t index) const { return m_raw[2 * index]; }
    const char* GetValue(size_t index) const { return m_raw[2 * index + 1]; }

    // name, value, name, value, ... as wide texts, decoded on the first call
    // for the tag. The list is reused for the next tag: keep a copy.
    const wxArrayString& GetList() const;

    // Replaces target's text by the decoded UTF-8 text.
    void Decode(const char* text, wxString& target) const;

    // For the parser: the next tag's attributes, expat's array of name and
    // value pointers ending with null; it stays valid for the tag's events.
    void Reset(const char** raw);

private:
    void DecodeList() const;
    // Puts the decoded attribute name at that position of the list.
    void SetName(size_t position, const char* name) const;

    SAXStrings& m_strings;
    static const char* s_none[1];
    const char** m_raw = s_none;
    size_t m_count = 0;
    // The decoded list, valid when m_decoded is set; reused from tag to tag.
    mutable bool m_decoded = true;
    mutable wxArrayString m_list;
    // For each name in the list, the ready name it was copied from; null
    // for one decoded for that tag alone.
    mutable std::vector<const wxString*> m_nameSources;
    // A name that has no ready string.
    mutable wxString m_name;
};
