/*
 * Keeps the raw expat attribute array of the current tag and builds the wide name and value list
 * only on the first GetList after each Reset. The list's slots are reused from tag to tag.
 */
#include "foundation/SAXAttributes.h"

#include "foundation/SAXStrings.h"

const char* SAXAttributes::s_none[1] = {nullptr};

SAXAttributes::SAXAttributes(SAXStrings& strings) : m_strings(strings)
{
}

void SAXAttributes::Reset(const char** raw)
{
    m_raw = raw;
    size_t entries = 0;
    // The array alternates name and value and ends with one null. Three attributes give six
    // entries, so m_count is 3.
    while (raw[entries])
        entries += 2;
    m_count = entries / 2;
    m_decoded = false;
}

const wxArrayString& SAXAttributes::GetList() const
{
    if (!m_decoded)
        DecodeList();
    return m_list;
}

void SAXAttributes::Decode(const char* text, wxString& target) const
{
    m_strings.Assign(target, text);
}

void SAXAttributes::DecodeList() const
{
    const size_t entries = 2 * m_count;
    if (m_list.GetCount() > entries)
        m_list.RemoveAt(entries, m_list.GetCount() - entries);
    else if (m_list.GetCount() < entries)
        m_list.SetCount(entries);
    m_nameSources.resize(m_count, nullptr);
    for (size_t i = 0; i < entries; i += 2) {
        SetName(i, m_raw[i]);
        m_strings.Assign(m_list[i + 1], m_raw[i + 1]);
    }
    m_decoded = true;
}

void SAXAttributes::SetName(size_t position, const char* name) const
{
    const wxString& ready = m_strings.Name(name, m_name);
    const wxString*& source = m_nameSources[position / 2];
    // A ready name stays unchanged: the list still holds it when it was
    // copied from there last time.
    if (source == &ready)
        return;
    m_list[position] = ready;
    // Table entries never move, so their address is remembered and the next tag can skip the copy.
    // The overflow string m_name changes with every call, so it is never remembered.
    source = &ready == &m_name ? nullptr : &ready;
}
