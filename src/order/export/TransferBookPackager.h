// The packager through which a book is written for its order package: every
// picture the writer hands over is remembered for the package and named
// "image%u.img", numbered from 0 in the order of the calls, so that each
// picture reference of the written document names an entry of the same
// package. Pictures are exported cropped and scaled; no "origFile" is written.
#pragma once

#include "book/persistence/BookPackager.h"

#include <wx/arrstr.h>

class ProgressMonitor;

class TransferBookPackager : public BookPackager
{
public:
    TransferBookPackager(const wxString& creatorName, const wxString& creatorVersion);

    bool IsForTransfer() const override { return true; }
    bool ExportsCroppedImages() const override { return true; }
    bool ExportsTextAsImages() const override { return false; }
    // An empty name for an empty file name, which changes nothing. Otherwise
    // the file is appended (also when handed over before), the monitor gets
    // "Verarbeite Bild %u" with the new count, and the answer is
    // "image%u.img" with the count minus 1. Key and flag are not used.
    wxString AddFile(const wxString& fileName, const wxString& key, bool background) override;

    // Not owned; null for none.
    void SetMonitor(ProgressMonitor* monitor) { m_monitor = monitor; }
    // The files to store, in the order they were handed over.
    const wxArrayString& GetPictures() const { return m_pictures; }

private:
    wxArrayString m_pictures;
    ProgressMonitor* m_monitor = nullptr;
};
