/*
 * Builds the slot table that Find walks, and supplies the linear search used for a tag with more
 * than kMaxIndexed attributes, for an empty name, or before the first Reset.
 */
#include "foundation/AttributeIndex.h"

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
        m_lengths[i] = length;
        if (length == 0)
            continue;
        // Each name takes its hashed slot or the next free one, wrapping around; with at most 32
        // names in 64 slots a free slot is always found. Empty names get no slot and are found
        // through the list.
        size_t slot = Slot(name, length);
        while (m_slots[slot] != kEmpty)
            slot = (slot + 1) % kSlots;
        m_slots[slot] = static_cast<uint8_t>(i);
    }
}

const char* AttributeIndex::FindInList(const char* name) const
{
    if (!m_attributes)
        return nullptr;
    for (size_t i = 0; i < m_attributes->GetCount(); ++i) {
        if (std::strcmp(m_attributes->GetName(i), name) == 0)
            return m_attributes->GetValue(i);
    }
    return nullptr;
}

wxString AttributeIndex::Text(const char* name) const
{
    wxString value;
    FindText(name, value);
    return value;
}
