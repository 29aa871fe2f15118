// The attributes of one start tag indexed once, so that each look-up by a
// literal ASCII name goes straight to its value instead of passing over the
// whole list. Values are found where the parser holds them, in UTF-8, and
// decoded only when the reader asks for a text. A reader that asks for many
// of a tag's attributes resets the index with each tag.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class SAXAttributes;

class AttributeIndex
{
public:
    // Indexes the attributes, which must stay unchanged while they are
    // looked up.
    void Reset(const SAXAttributes& attributes);

    // The value in UTF-8, or null when the attribute is absent. With names
    // of the same text the first one counts.
    const char* Find(const char* name) const;
    bool Has(const char* name) const { return Find(name) != nullptr; }
    // Decodes the value into value; false, and value unchanged, when the
    // attribute is absent.
    bool FindText(const char* name, wxString& value) const;
    // The decoded value, or an empty text when it is absent.
    wxString Text(const char* name) const;

private:
    static constexpr size_t kSlots = 64;
    // A tag with more attributes than this is looked up by passing over
    // its list.
    static constexpr size_t kMaxIndexed = kSlots / 2;
    static constexpr uint8_t kEmpty = 0xFF;

    static size_t Slot(const char* name, size_t length);
    const char* FindInList(const char* name) const;

    const SAXAttributes* m_attributes = nullptr;
    bool m_indexed = false;
    // The list position of each indexed name, by slot.
    uint8_t m_slots[kSlots];
};
