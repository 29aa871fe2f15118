// The attributes of one start tag indexed once, so that each look-up by a
// literal ASCII name goes straight to its value instead of passing over the
// whole list. Values are found where the parser holds them, in UTF-8, and
// decoded only when the reader asks for a text. A reader that asks for many
// of a tag's attributes resets the index with each tag.
#pragma once

#include "foundation/SAXAttributes.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

class AttributeIndex
{
public:
    // Indexes the attributes, which must stay unchanged while they are
    // looked up.
    void Reset(const SAXAttributes& attributes);

    // The value in UTF-8, or null when the attribute is absent. With names
    // of the same text the first one counts. Inline: with a literal name,
    // its length and slot are constants where it is asked for.
    [[gnu::always_inline]] const char* Find(const char* name) const
    {
        const size_t length = std::strlen(name);
        if (!m_indexed || length == 0)
            return FindInList(name);
        // Slots fill in list order, so the first of equal names comes first.
        for (size_t slot = Slot(name, length); m_slots[slot] != kEmpty; slot = (slot + 1) % kSlots) {
            const size_t index = m_slots[slot];
            if (m_lengths[index] == length && std::memcmp(m_attributes->GetName(index), name, length) == 0)
                return m_attributes->GetValue(index);
        }
        return nullptr;
    }
    bool Has(const char* name) const { return Find(name) != nullptr; }
    // Decodes the value into value; false, and value unchanged, when the
    // attribute is absent.
    [[gnu::always_inline]] bool FindText(const char* name, wxString& value) const
    {
        const char* found = Find(name);
        if (!found)
            return false;
        // Most keys a reader looks up are empty: nothing to decode.
        if (*found)
            m_attributes->Decode(found, value);
        else
            value.clear();
        return true;
    }
    // The decoded value, or an empty text when it is absent.
    wxString Text(const char* name) const;

private:
    static constexpr size_t kSlots = 64;
    // A tag with more attributes than this is looked up by passing over
    // its list.
    static constexpr size_t kMaxIndexed = kSlots / 2;
    static constexpr uint8_t kEmpty = 0xFF;

    static size_t Slot(const char* name, size_t length)
    {
        const auto at = [name](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
        return (length * 7 + at(0) * 3 + at(length / 2) * 5 + at(length - 1)) % kSlots;
    }
    // Passes over the whole list: for a tag with many attributes, an empty
    // name, or before the first Reset.
    const char* FindInList(const char* name) const;

    const SAXAttributes* m_attributes = nullptr;
    bool m_indexed = false;
    // The list position of each indexed name, by slot.
    uint8_t m_slots[kSlots];
    // The length of each indexed name, by list position.
    size_t m_lengths[kMaxIndexed];
};
