// Decides where the pictures of a book file live and under which name the
// file refers to them. It also carries the creator strings written into the
// file, collects the writer's messages (any message makes a save fail) and
// owns the temporary files made during a write, which disappear with it, the
// write's answers on which picture files are there, and the boxes that show
// their stored copies once the save succeeded.
#pragma once

#include "book/persistence/StoredCopies.h"
#include "foundation/ErrorList.h"
#include "foundation/FileExistenceCache.h"
#include "foundation/TempFile.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class BookPackager
{
public:
    BookPackager(const wxString& creatorName, const wxString& creatorVersion);
    virtual ~BookPackager();
    BookPackager(const BookPackager&) = delete;
    BookPackager& operator=(const BookPackager&) = delete;

    // The packager writes an order package: the writer then never writes
    // "origFile" and never switches the document's pictures to stored copies.
    virtual bool IsForTransfer() const = 0;
    // Pictures are exported cropped and scaled.
    virtual bool ExportsCroppedImages() const = 0;
    // Text boxes are written as pictures.
    virtual bool ExportsTextAsImages() const = 0;
    // The name under which the file refers to the picture. The key is the
    // picture's original file name (for temporary files the path itself);
    // background tells whether the picture is a container's background.
    virtual wxString AddFile(const wxString& fileName, const wxString& key, bool background) = 0;
    // A new, empty temporary file owned by the packager: its path goes to
    // path; answers AddFile (path, path, background).
    virtual wxString CreateTempFile(wxString& path, bool background);
    // Called when the book file is written without error, before it
    // replaces the old one: the pictures stored reach the disc. False, with
    // a message, when they cannot.
    virtual bool MakeDurable() { return true; }
    // Called after a successful save.
    virtual void Commit() {}

    const wxString& GetCreatorName() const { return m_creatorName; }
    const wxString& GetCreatorVersion() const { return m_creatorVersion; }
    ErrorList& GetErrors() { return m_errors; }
    const ErrorList& GetErrors() const { return m_errors; }
    // Whether the pictures' files are there, each looked at (or its folder
    // read) once while the packager lives.
    FileExistenceCache& GetFiles() { return m_files; }
    // The boxes the write found to show stored copies after the save.
    StoredCopies& GetStoredCopies() { return m_storedCopies; }

private:
    wxString m_creatorName;
    wxString m_creatorVersion;
    std::vector<std::unique_ptr<TempFile>> m_tempFiles;
    ErrorList m_errors;
    FileExistenceCache m_files;
    StoredCopies m_storedCopies;
};
