/*
 * Keeps the path-to-book entries of the document cache in a hash map, each holding the book,
 * whether the entry owns a reference of its own, and the file's stamp. Register, Put, Drop and
 * Forget move or remove entries. Adopt is the only way an entry gains a reference, and
 * ReleaseEntry gives back only such references.
 */
#include "book/persistence/BookMap.h"

#include "book/Book.h"

namespace {
constexpr size_t kInitialBuckets = 100;
constexpr float kMaxLoadFactor = 0.85f;
}

BookMap::BookMap()
{
    // With a load factor of 0.85 and at least 100 buckets, at least 85 books fit before the map
    // first rehashes.
    m_entries.max_load_factor(kMaxLoadFactor);
    m_entries.rehash(kInitialBuckets);
}

BookMap::~BookMap()
{
    for (const auto& entry : m_entries)
        ReleaseEntry(entry.second);
}

BookMap& BookMap::Get()
{
    // Never destroyed: books still cached at exit would be deleted after the
    // toolkit and the picture factory are gone.
    static BookMap* cache = new BookMap;
    return *cache;
}

Book* BookMap::Find(const wxString& path) const
{
    const auto found = m_entries.find(path);
    return found == m_entries.end() ? nullptr : found->second.book;
}

bool BookMap::IsOwned(const wxString& path) const
{
    const auto found = m_entries.find(path);
    return found != m_entries.end() && found->second.owned;
}

bool BookMap::Register(const wxString& path, Book* book)
{
    const wxString oldPath = book->GetPath();
    if (path != oldPath) {
        book->SetPath(path);
        const auto old = m_entries.find(oldPath);
        // The book is compared as well, so that another book cached under the old path keeps its
        // entry.
        if (old != m_entries.end() && old->second.book == book) {
            // The moved entry keeps its owned flag and stamp; Put releases whatever entry of
            // another book it displaces under the new path.
            const Entry moved = old->second;
            m_entries.erase(old);
            Put(path, moved);
            return false;
        }
    }
    const auto existing = m_entries.find(path);
    if (existing != m_entries.end() && existing->second.book == book)
        return false;
    // A new entry owns no reference until Adopt gives it one.
    Put(path, Entry{book, false, FileStamp()});
    return true;
}

void BookMap::Adopt(const wxString& path)
{
    const auto found = m_entries.find(path);
    // At most one reference per entry, since ReleaseEntry gives back only one.
    if (found == m_entries.end() || found->second.owned)
        return;
    found->second.book->IncRef();
    found->second.owned = true;
}

void BookMap::Release(Book* book)
{
    if (!book)
        return;
    // On the last reference the DecRef below ends the book, so its entry goes first; the search is
    // linear because the map is keyed by path.
    if (book->GetRefCount() == 1) {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->second.book == book) {
                m_entries.erase(entry);
                break;
            }
        }
    }
    book->DecRef();
}

void BookMap::Drop(const wxString& path)
{
    const auto found = m_entries.find(path);
    if (found == m_entries.end())
        return;
    // Copied before the erase, and released after it, so the map no longer points at a book its
    // release may end.
    const Entry dropped = found->second;
    m_entries.erase(found);
    ReleaseEntry(dropped);
}

void BookMap::Forget(Book* book)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->second.book == book) {
            const Entry forgotten = entry->second;
            m_entries.erase(entry);
            ReleaseEntry(forgotten);
            return;
        }
    }
}

void BookMap::Stamp(const wxString& path, const FileStamp& stamp)
{
    const auto found = m_entries.find(path);
    if (found != m_entries.end())
        found->second.stamp = stamp;
}

Book* BookMap::FindUnchanged(const wxString& path) const
{
    const auto found = m_entries.find(path);
    if (found == m_entries.end() || found->second.stamp != FileStamp::Of(path))
        return nullptr;
    return found->second.book;
}

void BookMap::Put(const wxString& path, const Entry& entry)
{
    const auto placed = m_entries.emplace(path, entry);
    if (placed.second)
        return;
    // The old entry is copied before being overwritten and released only once the new one is in
    // place.
    const Entry displaced = placed.first->second;
    placed.first->second = entry;
    ReleaseEntry(displaced);
}

void BookMap::ReleaseEntry(const Entry& entry)
{
    if (entry.owned)
        entry.book->DecRef();
}
