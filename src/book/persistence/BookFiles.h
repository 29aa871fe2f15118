// Opening and saving documents: the strategy for a path, the blocking load
// and save that run it on a worker thread behind a progress dialog, the
// document cache's operations and the last failure's message. GUI thread only.
#pragma once

#include <wx/string.h>

class Book;
class FileStamp;
class PersistenceStrategy;

// The strategy for a document path, owned by the caller: pictures left in
// place and named without folder when the application's simple-save flag is
// set, else copied into the image folder. Null before the application
// installed its book factory.
PersistenceStrategy* CreatePersistenceStrategy(const wxString& path);

// The book of the document file, the cached one when the path was loaded or
// saved before and the file is still the one read or written then (a file
// changed on the disc since, a backup put back for instance, is read
// again); the caller receives one reference. Null on failure, with the
// message in GetLastBookError.
Book* LoadBook(const wxString& path);
// Saves the book under the path and caches it there; a book new to the
// cache is kept with a reference of its own. The book is marked busy while
// the saver holds it. False on failure, with the message in GetLastBookError.
bool SaveBook(Book* book, const wxString& path);
// Records the path in the book and caches the book under it as what the
// file there holds now; true when a new cache entry was made.
bool RegisterBook(const wxString& path, Book* book);
// The same for the file as it was when it had the stamp.
bool RegisterBook(const wxString& path, Book* book, const FileStamp& stamp);
// Gives back one reference of a book from LoadBook.
void ReleaseBook(Book* book);
// Gives back one reference of a book whose changes the user did not save:
// the cache forgets it, so that its path is read from the disc again.
void ReleaseUnsavedBook(Book* book);
// Deletes the document file with its companions and forgets its cache entry.
void DeleteBookFile(const wxString& path);
// Every message of the last failed load or save, each followed by a line
// break; empty until one failed.
const wxString& GetLastBookError();
