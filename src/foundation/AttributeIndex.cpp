#include "foundation/AttributeIndex.h"

#include "foundation/XMLAttributes.h"

#include <cstring>

const wxArrayString AttributeIndex::s_none;

size_t AttributeIndex::SlotOf(const wxString& name)
{
    const size_t length = name.length();
    const wchar_t* chars = name.wc_str();
    return Slot(length, chars[0], chars[length / 2], chars[length - 1]);
}

void AttributeIndex::Reset(const wxArrayString& attributes)
{
    m_list = &attributes;
    const size_t count = attributes.GetCount() / 2;
    m_indexed = count <= kMaxIndexed;
    if (!m_indexed)
        return;
    std::memset(m_slots, kEmpty, sizeof m_slots);
    for (size_t i = 0; i < count; ++i) {
        const wxString& name = attributes[2 * i];
        if (name.empty())
            continue;
        size_t slot = SlotOf(name);
        while (m_slots[slot] != kEmpty)
            slot = (slot + 1) % kSlots;
        m_slots[slot] = static_cast<uint8_t>(i);
    }
}

const wxString* AttributeIndex::Find(const char* name) const
{
    const size_t length = std::strlen(name);
    if (!m_indexed || length == 0)
        return FindAttributeValue(*m_list, name);
    const wxArrayString& list = *m_list;
    for (size_t slot = Slot(length, name[0], name[length / 2], name[length - 1]); m_slots[slot] != kEmpty;
         slot = (slot + 1) % kSlots) {
        const size_t position = 2 * m_slots[slot];
        if (IsAsciiName(list[position], name, length))
            return &list[position + 1];
    }
    return nullptr;
}

const wxString& AttributeIndex::Value(const char* name) const
{
    static const wxString absent;
    const wxString* value = Find(name);
    return value ? *value : absent;
}
