// A document whose pictures are copied into its image folder, the document's
// path followed by "-Dateien". The folder belongs to the document and holds
// its backup.
#pragma once

#include "book/persistence/PersistenceStrategy.h"
#include "book/persistence/StoredPictures.h"

class SubdirBookPackager;

class SubdirPersistenceStrategy : public PersistenceStrategy
{
public:
    SubdirPersistenceStrategy(const wxString& path, const BookFactory& factory, const wxString& creatorName,
                              const wxString& creatorVersion);

    // Creates the image folder when it is missing; "Fehler beim Anlegen des
    // Verzeichnisses %s" when that fails. The packager's clean-up goes by the
    // book's record of what it stored in the folder, which starts, for a
    // folder new to it, with the copies the document file there names.
    bool PrepareSave(Book& book) override;
    // Removes the picture copies the save made, and the image folder when
    // the save made it and nothing else lies in it; the book's record is
    // as it was before the save (a copy that cannot be removed stays in it
    // as a left-over, which goes with the document).
    void AbandonSave(Book& book) override;
    // Deletes the image folder with everything in it.
    bool RemoveCompanions() override;
    // "Urlaub.vorher.lv" inside "Urlaub.lv-Dateien".
    wxString GetBackupName() const override;

    const wxString& GetImageFolder() const { return m_imageFolder; }
    // The document's path followed by "-Dateien".
    static wxString ImageFolderOf(const wxString& path);
    // The backup of the document at path inside its image folder.
    static wxString BackupNameOf(const wxString& path);

private:
    SubdirPersistenceStrategy(const wxString& path, SubdirBookPackager* packager, const BookFactory& factory);

    SubdirBookPackager& m_packager;
    wxString m_imageFolder;
    // The book's record as the save found it.
    StoredPictures m_recordBefore;
    // The save made the image folder.
    bool m_madeFolder = false;
};
