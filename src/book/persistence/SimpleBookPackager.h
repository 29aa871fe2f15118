// Leaves every picture where it is: the file refers to it by its full path,
// or by its name alone when the names-only flag is set.
#pragma once

#include "book/persistence/BookPackager.h"

class SimpleBookPackager : public BookPackager
{
public:
    SimpleBookPackager(bool namesOnly, const wxString& creatorName, const wxString& creatorVersion);

    bool IsForTransfer() const override { return false; }
    bool ExportsCroppedImages() const override { return false; }
    bool ExportsTextAsImages() const override { return false; }
    // The file name, or its name and extension alone with the names-only flag.
    wxString AddFile(const wxString& fileName, const wxString& key, bool background) override;

private:
    bool m_namesOnly;
};
