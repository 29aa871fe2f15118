#include "foundation/AttributeIndex.h"

#include "foundation/SAXAttributes.h"

#include <cstring>

size_t AttributeIndex::Slot(const char* name, size_t length)
{
    const auto at = [name](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
    return (length * 7 + at(0) * 3 + at(length / 2) * 5 + at(length - 1)) % kSlots;
}

void AttributeIndex::Reset(const SAXAttributes& attributes)
{
    m_attributes = &attributes;
    const size_t count = attributes.GetCount();
    m_indexed = count <= kMaxIndexed;
    if (!m_indexed)
        return;
    std::memset(m_slots, kEmpty, sizeof m_slots);
    for (size_t i = 0; i < count; ++i) {
        const char* name = attributes.GetName(i);
        const size_t length = std::strlen(name);
        if (length == 0)
            continue;
        size_t slot = Slot(name, length);
        while (m_slots[slot] != kEmpty)
            slot = (slot + 1) % kSlots;
        m_slots[slot] = static_cast<uint8_t>(i);
    }
}

const char* AttributeIndex::Find(const char* name) const
{
    if (!m_attributes)
        return nullptr;
    const size_t length = std::strlen(name);
    if (!m_indexed || length == 0)
        return FindInList(name);
    // Slots fill in list order, so the first of equal names comes first.
    for (size_t slot = Slot(name, length); m_slots[slot] != kEmpty; slot = (slot + 1) % kSlots) {
        const size_t index = m_slots[slot];
        if (std::strcmp(m_attributes->GetName(index), name) == 0)
            return m_attributes->GetValue(index);
    }
    return nullptr;
}

const char* AttributeIndex::FindInList(const char* name) const
{
    for (size_t i = 0; i < m_attributes->GetCount(); ++i) {
        if (std::strcmp(m_attributes->GetName(i), name) == 0)
            return m_attributes->GetValue(i);
    }
    return nullptr;
}

bool AttributeIndex::FindText(const char* name, wxString& value) const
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

wxString AttributeIndex::Text(const char* name) const
{
    wxString value;
    FindText(name, value);
    return value;
}
