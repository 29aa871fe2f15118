/*
 * Stores glyph coverage in a map that hashes and compares keys as raw bytes, and forgets every
 * entry when Add would pass kMaxBytes.
 */
#include "render/GlyphCoverageCache.h"

#include <cstring>
#include <string_view>
#include <utility>

// Two 4-byte ids, ten doubles and four 4-byte ints make 104 bytes, so no byte of a key is padding.
static_assert(sizeof(GlyphCoverageCache::Key) == 2 * 4 + 10 * 8 + 4 * 4, "keys have no padding bytes");

std::size_t GlyphCoverageCache::KeyHash::operator()(const Key& key) const
{
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&key), sizeof key));
}

bool GlyphCoverageCache::KeyEqual::operator()(const Key& a, const Key& b) const
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

const GlyphCoverageCache::Coverage* GlyphCoverageCache::Find(const Key& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

const GlyphCoverageCache::Coverage& GlyphCoverageCache::Add(const Key& key, Coverage coverage)
{
    const std::size_t bytes = coverage.spans.size() * sizeof(Span) + coverage.covers.size() + sizeof(Key);
    // After the clearing, an entry larger than kMaxBytes on its own is still stored.
    if (m_bytes + bytes > kMaxBytes) {
        m_entries.clear();
        m_bytes = 0;
    }
    m_bytes += bytes;
    auto& stored = m_entries[key];
    stored = std::move(coverage);
    return stored;
}
