/*
 * Files proxies in the order their names are first asked for. Names are packed into one wide
 * string, and an open-addressed table with linear probing points back into the entry vector.
 * GetProxy hashes the name, looks it up under the lock, creates and files a proxy on a miss,
 * prefetches the entries after it and adds a reference for the caller. Purge compacts out every
 * proxy whose only reference is the factory's, rebuilds the table and then drops those references.
 */
#include "render/CachingImageProxyFactory.h"

#include "foundation/Prefetch.h"
#include "render/FileImageProxy.h"

#include <cwchar>
#include <string_view>

namespace {

constexpr size_t kFirstCapacity = 64;

}

ImageProxy* CachingImageProxyFactory::GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    const wchar_t* name = fileName.wc_str();
    const size_t length = fileName.length();
    // The hash is computed before the lock is taken, which keeps the locked section short.
    const size_t hash = std::hash<std::wstring_view>()(std::wstring_view(name, length));
    std::lock_guard<std::mutex> guard(m_lock);
    Entry* entry = Find(name, length, hash);
    if (!entry) {
        // A name whose proxy cannot be made is not filed.
        ImageProxy* made = CreateProxy(fileName, originalFileName, type);
        // The entry's offset is the length of m_names before its name is appended.
        m_entries.push_back(Entry{m_names.size(), length, hash, made});
        m_names.append(name, length);
        // PlaceLast files the back entry, so it must come after push_back.
        PlaceLast();
        entry = &m_entries.back();
    }
    PrefetchFollowing(*entry);
    // The caller's reference is added to the factory's own, so the count is at least 2 while the
    // caller holds the proxy.
    entry->proxy->IncRef();
    return entry->proxy;
}

void CachingImageProxyFactory::PrefetchFollowing(const Entry& entry) const
{
    // The entry's index comes from its distance to the start of the vector.
    const size_t next = static_cast<size_t>(&entry - m_entries.data()) + 1;
    if (next < m_entries.size())
        m_entries[next].proxy->PrefetchLock();
    if (next + 1 < m_entries.size())
        PrefetchBytes(m_entries[next + 1].proxy, sizeof(FileImageProxy));
}

CachingImageProxyFactory::Entry* CachingImageProxyFactory::Find(const wchar_t* name, size_t length, size_t hash)
{
    if (m_slots.empty())
        return nullptr;
    const size_t mask = m_slots.size() - 1;
    const uint32_t tag = TagOf(hash);
    // Linear probing stops at the first free place; the table is never more than half full, so
    // there always is one.
    for (size_t at = hash & mask; m_slots[at].entry != 0; at = (at + 1) & mask) {
        // The tag is compared first, so most mismatching places are skipped without reading the
        // entry or its name.
        if (m_slots[at].tag != tag)
            continue;
        Entry& entry = m_entries[m_slots[at].entry - 1];
        if (entry.hash == hash && entry.length == length &&
            std::wmemcmp(m_names.data() + entry.offset, name, length) == 0)
            return &entry;
    }
    return nullptr;
}

void CachingImageProxyFactory::PlaceLast()
{
    // For example, with 64 places the 33rd entry makes this true, and CapacityFor(33) gives 128.
    if (m_entries.size() * 2 > m_slots.size()) {
        Rebuild(CapacityFor(m_entries.size()));
        return;
    }
    const size_t hash = m_entries.back().hash;
    // The entry's position plus one equals the entry count, because it is the last entry.
    m_slots[FreeSlot(hash)] = Slot{static_cast<uint32_t>(m_entries.size()), TagOf(hash)};
}

void CachingImageProxyFactory::Rebuild(size_t capacity)
{
    // Every place is reset to free before all entries are filed again.
    m_slots.assign(capacity, Slot{0, 0});
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const size_t hash = m_entries[i].hash;
        m_slots[FreeSlot(hash)] = Slot{static_cast<uint32_t>(i + 1), TagOf(hash)};
    }
}

size_t CachingImageProxyFactory::CapacityFor(size_t entries)
{
    size_t capacity = kFirstCapacity;
    // For example, 100 entries give 64, then 128, then 256, the first value of at least 200.
    while (capacity < entries * 2)
        capacity *= 2;
    return capacity;
}

size_t CachingImageProxyFactory::FreeSlot(size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at].entry != 0)
        at = (at + 1) & mask;
    return at;
}

void CachingImageProxyFactory::Purge()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A count of 1 is the factory's own reference: with no other holder, a
    // new one can only come through GetProxy, which waits for the lock.
    std::vector<ImageProxy*> released;
    std::vector<Entry> kept;
    std::wstring keptNames;
    for (const Entry& entry : m_entries) {
        // The factory's own reference is the only one left.
        if (entry.proxy->GetRefCount() == 1) {
            released.push_back(entry.proxy);
            continue;
        }
        // The kept names are copied into a new string, and each offset is recomputed for its new
        // place there.
        kept.push_back(Entry{keptNames.size(), entry.length, entry.hash, entry.proxy});
        keptNames.append(m_names, entry.offset, entry.length);
    }
    // When nothing is released, the entries, the names and the table stay as they are.
    if (!released.empty()) {
        m_entries.swap(kept);
        m_names.swap(keptNames);
        Rebuild(CapacityFor(m_entries.size()));
    }
    // The references are dropped only after the table no longer points at these proxies.
    for (ImageProxy* proxy : released)
        proxy->DecRef();
}
