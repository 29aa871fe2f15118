// The document cache: one file path is loaded into at most one book, which
// everyone who opens the path shares. Each entry records whether it holds a
// reference of its own (a book the program saved under a path new to the
// cache stays cached) or none (a loaded book, whose reference went to the
// caller); only references of its own are ever released by the cache. An
// entry also keeps the stamp of the file as the book was read from it or
// written to it, so that a file changed on the disc since is read again.
//
// GUI thread only; there is no lock.
#pragma once

#include "foundation/FileStamp.h"

#include <wx/string.h>

#include <unordered_map>

class Book;

class BookMap
{
public:
    BookMap();
    // Gives back the references the entries hold of their own.
    ~BookMap();
    BookMap(const BookMap&) = delete;
    BookMap& operator=(const BookMap&) = delete;

    // The process-wide cache; it lives until the program ends.
    static BookMap& Get();

    // The book cached under that exact path, or null.
    Book* Find(const wxString& path) const;
    // Records the path in the book. A book that moved from a cached path
    // takes its entry along (false); otherwise the path gets an entry for the
    // book, displacing another book's (true), unless it already has one
    // (false).
    bool Register(const wxString& path, Book* book);
    // The entry for the path takes a reference of its own, once.
    void Adopt(const wxString& path);
    // Gives back one reference; the book's entry goes when that reference
    // is the book's last.
    void Release(Book* book);
    // Removes the entry for the path, giving back its own reference.
    void Drop(const wxString& path);
    // Removes the entry that holds the book, if any, giving back its own
    // reference; the book itself stays with its other holders.
    void Forget(Book* book);
    // Records the file's stamp for the entry of the path.
    void Stamp(const wxString& path, const FileStamp& stamp);
    // The cached book of the path when the file there is still the one it
    // was read from or written to; null otherwise.
    Book* FindUnchanged(const wxString& path) const;

    size_t GetCount() const { return m_entries.size(); }
    bool IsOwned(const wxString& path) const;

private:
    struct Entry
    {
        Book* book;
        bool owned;
        FileStamp stamp;
    };

    // Puts the entry under the path; an entry it displaces is released.
    void Put(const wxString& path, const Entry& entry);
    static void ReleaseEntry(const Entry& entry);

    std::unordered_map<wxString, Entry> m_entries;
};
