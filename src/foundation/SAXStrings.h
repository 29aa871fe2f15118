// Turns the UTF-8 texts that expat hands over into wide strings: each text is
// decoded once, with a fast path for runs of ASCII, and the few dozen element
// and attribute names a document uses are decoded once per parser and then
// handed out ready made.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class SAXStrings
{
public:
    SAXStrings();

    // Replaces target's text by the decoded text of length bytes; the
    // target's storage is reused.
    void Assign(wxString& target, const char* text, size_t length);
    void Assign(wxString& target, const char* text);

    // The decoded name; once the table is full, a new name is decoded into
    // overflow, which is returned.
    const wxString& Name(const char* name, wxString& overflow);

private:
    struct Entry {
        uint32_t hash = 0;
        std::string key;
        wxString name;
    };

    // The table's slot of the name last looked up at each pointer, by the
    // pointer's bits: expat hands the same attribute name over at the same
    // place again and again. A hit is checked against the stored name.
    struct Recent {
        const char* pointer = nullptr;
        const Entry* entry = nullptr;
    };
    // 64 slots: a name's slot is the top six bits of a product.
    static constexpr size_t kRecentSlots = 64;

    const Entry* FindRecent(const char* name) const;
    void RememberRecent(const char* name, const Entry& entry);

    std::vector<Entry> m_names;
    Recent m_recent[kRecentSlots];
    size_t m_nameCount = 0;
    std::vector<wchar_t> m_scratch;
};
