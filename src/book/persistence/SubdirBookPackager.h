// Copies every picture of a book into the document's image folder under a
// unique name, once per picture, and after a successful save deletes the
// pictures the document stored in that folder that the save did not use
// and the document's undo history does not hold (document files, the
// document's backup and files the document did not store stay).
#pragma once

#include "book/persistence/BookPackager.h"
#include "book/persistence/StoredPictures.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class SubdirBookPackager : public BookPackager
{
public:
    // keptName: a file name in the image folder that Commit leaves alone (the
    // document's backup, whatever its extension).
    SubdirBookPackager(const wxString& imageFolder, const wxString& creatorName, const wxString& creatorVersion,
                       const wxString& keptName = wxString());

    bool IsForTransfer() const override { return false; }
    bool ExportsCroppedImages() const override { return false; }
    bool ExportsTextAsImages() const override { return false; }
    // The picture's path inside the image folder, copied there when it lies
    // elsewhere; "Bild kann nicht kopiert werden." when the copy fails.
    wxString AddFile(const wxString& fileName, const wxString& key, bool background) override;
    // The copies are written without a flush each; one pass over the image
    // folder's file system flushes them all.
    bool MakeDurable() override;
    // Deletes every plain file of the image folder that the record counts
    // as the document's own, that the save did not store and the undo
    // history does not hold; names ending in ".lv" and the kept name stay.
    // The record learns which copies the book file now names and which
    // pictures stay for the history. Without a record nothing is deleted.
    void Commit() override;
    // After a failed save: deletes the copies the save made (those of
    // earlier saves stay); answers those that could not be deleted.
    std::vector<wxString> RemoveCopies();
    // What the document stored in the folder and what its history holds;
    // not owned. Copies the save makes are recorded there as they are made.
    void SetStoredPictures(StoredPictures* record) { m_record = record; }

    // The full name with every character XML cannot carry as "_", so that
    // the name the file holds is the name of the copy.
    static wxString MakeStorableName(const wxString& fullName);
    // The full name has no character XML cannot carry.
    static bool IsStorableName(const wxString& fullName);
    static bool IsStorableName(std::wstring_view fullName);

private:
    // The image folder plus the name, or the first "name-N.ext" (N from 2)
    // that does not exist yet.
    wxString ChooseTarget(const wxString& fullName) const;
    // The file's name, inside fileName, when the path is the image folder's
    // followed by one more component, else the empty text.
    std::wstring_view NameInImageFolder(const wxString& fileName) const;
    // storedByKey: the key's entry in m_storedByKey, empty until now.
    void Record(wxString& storedByKey, const wxString& key, const wxString& storedPath);
    // The names in the image folder of the files the history holds.
    StoredPictures::Names HeldNames() const;
    // The names of the stored copies of pictures that lie elsewhere, which
    // the book file now names.
    StoredPictures::Names CopyNames() const;

    wxString m_imageFolder;
    wxString m_keptName;
    std::unordered_map<wxString, wxString> m_storedByKey;
    // The names in the image folder that pictures of the book are stored
    // as: the ends of the stored paths in m_storedByKey, which stay where
    // they are and unchanged once recorded.
    std::unordered_set<std::wstring_view> m_usedNames;
    // The copies this packager made.
    std::vector<wxString> m_copies;
    // Copies were made that have not reached the disc yet.
    bool m_unsynced = false;
    StoredPictures* m_record = nullptr;
};
