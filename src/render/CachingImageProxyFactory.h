// A factory that keeps one proxy per file name, so that every element that
// shows the same file shares one proxy and its cached pictures. Proxies stay
// filed until Purge finds that nobody else holds them.
//
// Threads: GetProxy and Purge run under the factory's own lock, which comes
// before any proxy's lock and the image cache's locks.
#pragma once

#include "render/ImageProxyFactory.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class CachingImageProxyFactory : public ImageProxyFactory
{
public:
    CachingImageProxyFactory() = default;
    // The proxies still filed are not released: purge before the end.
    ~CachingImageProxyFactory() override = default;
    CachingImageProxyFactory(const CachingImageProxyFactory&) = delete;
    CachingImageProxyFactory& operator=(const CachingImageProxyFactory&) = delete;

    // The proxy filed under fileName, made when there is none; an existing
    // proxy keeps its original file name and type.
    ImageProxy* GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) override;
    // A new proxy with one reference.
    virtual ImageProxy* CreateProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) = 0;

    // Releases, in the order the names were first asked for, every proxy
    // that only the factory holds.
    void Purge();

private:
    // A filed proxy with the factory's reference; its name is the text of
    // length characters at offset in m_names.
    struct Entry {
        size_t offset;
        size_t length;
        size_t hash;
        ImageProxy* proxy;
    };
    // A place of the open-addressed table: the entry's position plus one
    // (0 for a free place) and the upper half of its name's hash, which
    // most names that share a place's start differ in.
    struct Slot {
        uint32_t entry;
        uint32_t tag;
    };

    static uint32_t TagOf(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }
    // The entry filed under name, or null.
    Entry* Find(const wchar_t* name, size_t length, size_t hash);
    // Files the last entry; the table grows instead when it would be more
    // than half full.
    void PlaceLast();
    // Files every entry anew in a table of capacity places (a power of 2).
    void Rebuild(size_t capacity);
    // The smallest table, a power of 2, that entries fill at most half.
    static size_t CapacityFor(size_t entries);
    // The first free place from the one hash points at.
    size_t FreeSlot(size_t hash) const;
    // Starts fetching the proxies filed after entry from memory, as a book
    // that is opened again asks for them next: the second one's object and
    // the first one's lock, whose place that object, fetched one question
    // earlier, holds.
    void PrefetchFollowing(const Entry& entry) const;

    // The entries and their names, one after the other, in the order the
    // names were first asked for, and the table over them. A book that is
    // opened asks for its pictures in the order they were filed: its
    // look-ups pass over entries and names in order, and the table itself
    // is small enough to stay in the processor's cache.
    std::vector<Entry> m_entries;
    std::wstring m_names;
    std::vector<Slot> m_slots;
    std::mutex m_lock;
};
