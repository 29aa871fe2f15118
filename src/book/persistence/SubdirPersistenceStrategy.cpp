/*
 * A strategy for a document whose pictures are copied into a folder named after the document path
 * plus "-Dateien", with the backup inside that folder. PrepareSave snapshots the book's
 * StoredPictures record and restarts it from the file on disk when the folder changed. It then
 * hands the record to the packager and creates the folder if it is missing. AbandonSave restores
 * the snapshot, deletes this save's copies and removes a folder this save made. RemoveCompanions
 * deletes the whole folder.
 */
#include "book/persistence/SubdirPersistenceStrategy.h"

#include "book/Book.h"
#include "book/persistence/StoredPictureReader.h"
#include "book/persistence/SubdirBookPackager.h"
#include "foundation/ErrorList.h"
#include "foundation/FileUtils.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

// The packager gets the backup's file name so that its Commit never deletes the backup from the
// image folder.
SubdirPersistenceStrategy::SubdirPersistenceStrategy(const wxString& path, const BookFactory& factory,
                                                     const wxString& creatorName, const wxString& creatorVersion)
    : SubdirPersistenceStrategy(path,
                                new SubdirBookPackager(ImageFolderOf(path), creatorName, creatorVersion,
                                                       wxFileName(BackupNameOf(path)).GetFullName()),
                                factory)
{
}

// m_packager refers to the packager the base class owns, typed so that RemoveCopies and
// SetStoredPictures can be called on it.
SubdirPersistenceStrategy::SubdirPersistenceStrategy(const wxString& path, SubdirBookPackager* packager,
                                                     const BookFactory& factory)
    : PersistenceStrategy(path, packager, factory), m_packager(*packager), m_imageFolder(ImageFolderOf(path))
{
}

wxString SubdirPersistenceStrategy::ImageFolderOf(const wxString& path)
{
    // "/x/Urlaub.lv" gives "/x/Urlaub.lv-Dateien".
    return wxString::Format(wxS("%s-Dateien"), path);
}

bool SubdirPersistenceStrategy::PrepareSave(Book& book)
{
    StoredPictures& record = book.GetStoredPictures();
    // This copy is what AbandonSave puts back when the save fails.
    m_recordBefore = record;
    if (record.GetFolder() != m_imageFolder)
        record.Start(m_imageFolder, StoredPictureReader::Read(GetPath(), m_imageFolder));
    m_packager.SetStoredPictures(&record);
    if (wxFileName::DirExists(m_imageFolder))
        return true;
    wxLogNull quiet;
    if (!wxMkdir(m_imageFolder, 0777)) {
        GetErrors().Add(wxString::Format(wxS("Fehler beim Anlegen des Verzeichnisses %s"), m_imageFolder));
        return false;
    }
    m_madeFolder = true;
    OnFolderCreated(m_imageFolder);
    return true;
}

void SubdirPersistenceStrategy::AbandonSave(Book& book)
{
    StoredPictures& record = book.GetStoredPictures();
    record = m_recordBefore;
    // Copies that could not be deleted are recorded again as left-overs, so that a later save or
    // the document's close can still delete them.
    for (const wxString& copy : m_packager.RemoveCopies())
        record.AddCopy(copy);
    if (!m_madeFolder)
        return;
    wxLogNull quiet;
    // Only an empty folder goes.
    wxRmdir(m_imageFolder);
}

bool SubdirPersistenceStrategy::RemoveCompanions()
{
    return !wxFileName::DirExists(m_imageFolder) || DeleteFolder(m_imageFolder);
}

wxString SubdirPersistenceStrategy::GetBackupName() const
{
    return BackupNameOf(GetPath());
}

wxString SubdirPersistenceStrategy::BackupNameOf(const wxString& path)
{
    const wxFileName document(path);
    // The backup lies in the image folder and keeps the document's extension: "/x/Urlaub.lv" gives
    // "/x/Urlaub.lv-Dateien/Urlaub.vorher.lv".
    wxFileName backup(ImageFolderOf(path), wxString());
    backup.SetName(wxString::Format(wxS("%s.vorher"), document.GetName()));
    backup.SetExt(document.GetExt());
    return backup.GetFullPath();
}
