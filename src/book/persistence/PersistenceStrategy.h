// How one document file is stored: where its backup goes while it is saved,
// which packager maps its pictures, and which companion files belong to it.
// A strategy is made for one load, save or removal and deleted after it,
// with its packager and the packager's temporary files. Load and Save may
// run on a worker thread: they touch only the strategy, its packager and the
// book they are given, and never the process's working folder.
#pragma once

#include <wx/string.h>

#include <memory>

class AtomicFileWriter;
class Book;
class BookFactory;
class BookPackager;
class ErrorList;

class PersistenceStrategy
{
public:
    // Takes the packager over; the factory is not owned.
    PersistenceStrategy(const wxString& path, BookPackager* packager, const BookFactory& factory);
    virtual ~PersistenceStrategy();
    PersistenceStrategy(const PersistenceStrategy&) = delete;
    PersistenceStrategy& operator=(const PersistenceStrategy&) = delete;

    // Called first by every save of the book; false ends it.
    virtual bool PrepareSave(Book& book);
    // Called when a save failed, whether PrepareSave did or a later step:
    // takes back what the save made and changed besides the document file.
    virtual void AbandonSave(Book& book);
    // Deletes whatever belongs to the document besides its file.
    virtual bool RemoveCompanions();
    // Where the previous version of the document is kept by a save.
    virtual wxString GetBackupName() const = 0;

    // The book read from the document file, with one reference for the
    // caller, or null; the messages are in the packager's error list.
    Book* Load();
    // Writes the book beside the document file and puts it in place only
    // once it is complete and on the disc; the version it replaces becomes
    // the backup. Only then do the book's boxes show the stored copies of
    // their pictures. On failure the document file, its backup and the book
    // are as they were. Messages are in the packager's error list.
    bool Save(Book& book);
    // Deletes the document file and its companions; true when there was no
    // document file.
    bool Remove();

    const wxString& GetPath() const { return m_path; }
    BookPackager& GetPackager() { return *m_packager; }
    ErrorList& GetErrors();

private:
    // The book written and put in place at the document path.
    bool WriteDocument(Book& book);
    bool Write(Book& book, AtomicFileWriter& file);

    wxString m_path;
    std::unique_ptr<BookPackager> m_packager;
    const BookFactory& m_factory;
};
