#include "foundation/SAXStrings.h"

#include <cstring>

namespace {
// A power of two; at most half of the slots are filled.
constexpr size_t kNameSlots = 1024;
constexpr size_t kMaxNames = kNameSlots / 2;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

uint32_t Hash(const char* text, size_t length)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return hash;
}

// Names lie close together in expat's pool: the pointer's bits are mixed.
size_t RecentSlot(const char* name)
{
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15ULL) >> 58);
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one character of two to four bytes at in; null when the bytes are
// not UTF-8 (expat never hands such text over, but nothing past end is read).
const unsigned char* DecodeWide(const unsigned char* in, const unsigned char* end, wchar_t& out)
{
    const unsigned char lead = *in;
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || static_cast<size_t>(end - in) <= extra)
        return nullptr;
    uint32_t c = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        if (!IsContinuation(in[i]))
            return nullptr;
        c = (c << 6) | (in[i] & 0x3F);
    }
    static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return nullptr;
    out = static_cast<wchar_t>(c);
    return in + extra + 1;
}
}

SAXStrings::SAXStrings() : m_names(kNameSlots)
{
}

void SAXStrings::Assign(wxString& target, const char* text, size_t length)
{
    // A text never has more characters than bytes.
    if (m_scratch.size() < length)
        m_scratch.resize(length);
    wchar_t* out = m_scratch.data();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* const end = in + length;
    while (in < end) {
        // Eight ASCII bytes at a time, then one character.
        while (end - in >= 8) {
            uint64_t word;
            std::memcpy(&word, in, 8);
            if (word & kHighBits)
                break;
            for (int i = 0; i < 8; ++i)
                out[i] = in[i];
            in += 8;
            out += 8;
        }
        if (in == end)
            break;
        if (*in < 0x80) {
            *out++ = *in++;
            continue;
        }
        in = DecodeWide(in, end, *out++);
        if (!in) {
            target = wxString::FromUTF8(text, length);
            return;
        }
    }
    target.assign(m_scratch.data(), static_cast<size_t>(out - m_scratch.data()));
}

void SAXStrings::Assign(wxString& target, const char* text)
{
    Assign(target, text, std::strlen(text));
}

const SAXStrings::Entry* SAXStrings::FindRecent(const char* name) const
{
    const Recent& recent = m_recent[RecentSlot(name)];
    if (recent.pointer != name || std::strcmp(recent.entry->key.c_str(), name) != 0)
        return nullptr;
    return recent.entry;
}

void SAXStrings::RememberRecent(const char* name, const Entry& entry)
{
    Recent& recent = m_recent[RecentSlot(name)];
    recent.pointer = name;
    recent.entry = &entry;
}

const wxString& SAXStrings::Name(const char* name, wxString& overflow)
{
    if (const Entry* recent = FindRecent(name))
        return recent->name;
    const size_t length = std::strlen(name);
    const uint32_t hash = Hash(name, length);
    size_t slot = hash & (kNameSlots - 1);
    // An empty key marks a free slot: no name is empty.
    for (; !m_names[slot].key.empty(); slot = (slot + 1) & (kNameSlots - 1)) {
        const Entry& entry = m_names[slot];
        if (entry.hash == hash && entry.key.size() == length && std::memcmp(entry.key.data(), name, length) == 0) {
            RememberRecent(name, entry);
            return entry.name;
        }
    }
    if (length == 0 || m_nameCount == kMaxNames) {
        Assign(overflow, name, length);
        return overflow;
    }
    Entry& entry = m_names[slot];
    entry.hash = hash;
    entry.key.assign(name, length);
    Assign(entry.name, name, length);
    ++m_nameCount;
    RememberRecent(name, entry);
    return entry.name;
}
