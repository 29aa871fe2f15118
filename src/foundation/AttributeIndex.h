// The attributes of one start tag (name, value, name, value, ...) indexed
// once, so that each look-up by a literal ASCII name goes straight to its
// value instead of passing over the whole list. A reader that asks for
// many of a tag's attributes resets the index with each tag.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class AttributeIndex
{
public:
    // Indexes the list, which must stay unchanged while it is looked up.
    void Reset(const wxArrayString& attributes);

    const wxArrayString& GetList() const { return *m_list; }

    // The value in the list itself, or null when the attribute is absent.
    // With names of the same text the first one counts.
    const wxString* Find(const char* name) const;
    // The value in the list itself, or an empty text when it is absent.
    const wxString& Value(const char* name) const;
    bool Has(const char* name) const { return Find(name) != nullptr; }

private:
    static constexpr size_t kSlots = 64;
    // A tag with more attributes than this is looked up by passing over
    // its list.
    static constexpr size_t kMaxIndexed = kSlots / 2;
    static constexpr uint8_t kEmpty = 0xFF;

    template <class Char>
    static size_t Slot(size_t length, Char first, Char middle, Char last)
    {
        return (length * 7 + static_cast<size_t>(first) * 3 + static_cast<size_t>(middle) * 5 +
                static_cast<size_t>(last)) % kSlots;
    }
    static size_t SlotOf(const wxString& name);

    static const wxArrayString s_none;
    const wxArrayString* m_list = &s_none;
    bool m_indexed = false;
    // The list position of each indexed name, by slot.
    uint8_t m_slots[kSlots];
};
