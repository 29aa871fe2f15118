// A document whose pictures are copied into its image folder, the document's
// path followed by "-Dateien". The folder belongs to the document and holds
// its backup.
#pragma once

#include "book/persistence/PersistenceStrategy.h"

class SubdirPersistenceStrategy : public PersistenceStrategy
{
public:
    SubdirPersistenceStrategy(const wxString& path, const BookFactory& factory, const wxString& creatorName,
                              const wxString& creatorVersion);

    // Creates the image folder when it is missing; "Fehler beim Anlegen des
    // Verzeichnisses %s" when that fails.
    bool PrepareSave() override;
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
    wxString m_imageFolder;
};
