/*
 * Loads and saves one book document at a fixed path, through a packager that owns the error list
 * and maps the book's pictures. Load parses the file with a BookParser driven by a StatefulParser,
 * resolving paths against the document's absolute folder. Save runs the subclass hooks in a fixed
 * order: PrepareSave, then WriteDocument, which commits the atomic file only when the book was
 * written, no error was recorded and the packager's copies are durable. A failed save ends in
 * AbandonSave; a successful one switches picture boxes to their stored copies and then commits the
 * packager. Remove deletes the file first, then its companions.
 */
#include "book/persistence/PersistenceStrategy.h"

#include "book/Book.h"
#include "book/persistence/BookPackager.h"
#include "book/persistence/BookParser.h"
#include "foundation/AtomicFileWriter.h"
#include "foundation/FileUtils.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

PersistenceStrategy::PersistenceStrategy(const wxString& path, BookPackager* packager, const BookFactory& factory)
    : m_path(path), m_packager(packager), m_factory(factory)
{
}

PersistenceStrategy::~PersistenceStrategy() = default;

bool PersistenceStrategy::PrepareSave(Book&)
{
    return true;
}

void PersistenceStrategy::AbandonSave(Book&)
{
}

bool PersistenceStrategy::RemoveCompanions()
{
    return true;
}

ErrorList& PersistenceStrategy::GetErrors()
{
    return m_packager->GetErrors();
}

Book* PersistenceStrategy::Load()
{
    // Silences wx's own log output so that a file that cannot be opened yields the single message
    // below.
    wxLogNull quiet;
    wxFileInputStream stream(m_path);
    if (!stream.IsOk()) {
        GetErrors().Add(_("Sorry, could not open this file."));
        return nullptr;
    }
    BookParser parser(m_factory);
    // Relative picture paths in the file resolve against the document's absolute folder.
    parser.SetDocumentFolder(wxFileName(MakeAbsolutePath(m_path)).GetPath());
    StatefulParser reader(&parser);
    // A book is taken only from a successful parse, but the parser's messages are collected either
    // way.
    Book* book = reader.Parse(stream) ? parser.TakeBook() : nullptr;
    GetErrors().AddAll(parser.GetErrors());
    return book;
}

bool PersistenceStrategy::Save(Book& book)
{
    if (!PrepareSave(book) || !WriteDocument(book)) {
        AbandonSave(book);
        return false;
    }
    m_packager->GetStoredCopies().Show(book.GetImageProxyFactory());
    m_packager->Commit();
    return true;
}

bool PersistenceStrategy::WriteDocument(Book& book)
{
    AtomicFileWriter file(m_path, GetDocumentPermissions(), GetBackupName());
    if (!file.GetStream()) {
        GetErrors().Add(_("Sorry, could not open this file for saving."));
        return false;
    }
    book.RefreshImages(&m_packager->GetFiles());
    if (Write(book, file))
        return true;
    // The generic message is added only when no step recorded a more specific one.
    if (!GetErrors().HasErrors())
        GetErrors().Add(wxString::Format(_("Failed to save document to the file \"%s\"."), m_path));
    return false;
}

bool PersistenceStrategy::Write(Book& book, AtomicFileWriter& file)
{
    bool written = false;
    {
        XMLWriter writer(file.GetStream());
        written = book.Write(writer, *m_packager);
    }
    // The pictures copied reach the disc before the file that names them.
    if (!written || GetErrors().HasErrors() || !m_packager->MakeDurable())
        return false;
    // The previous version stays at the document path until the new one
    // replaces it in one step, so that a save cut short at any moment
    // leaves a whole document there; it then becomes the backup.
    return file.Commit();
}

bool PersistenceStrategy::Remove()
{
    if (!wxFileName::FileExists(m_path))
        return true;
    wxLogNull quiet;
    // If the file cannot be deleted, the companions are left untouched.
    if (!wxRemoveFile(m_path))
        return false;
    return RemoveCompanions();
}
