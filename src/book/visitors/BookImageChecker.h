// Finds the pictures that do not load (missing) and those whose files
// changed since they were placed (changed), and fits the crops of the
// changed ones again. A picture used in two boxes is listed twice.
#pragma once

#include "book/visitors/BookImageFitter.h"

class wxArrayString;

class BookImageChecker : public BookImageFitter
{
public:
    // The file names go into the caller's lists; either may be null, and
    // without a changed list no file time is looked at.
    BookImageChecker(wxArrayString* missing, wxArrayString* changed) : m_missing(missing), m_changed(changed) {}

    void VisitImage(ImageElement& element) override;

private:
    wxArrayString* m_missing;
    wxArrayString* m_changed;
};
