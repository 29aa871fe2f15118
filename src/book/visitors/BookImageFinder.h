// Lists the original file names (the files the user picked) of the pictures
// in boxes and backgrounds that load.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class wxArrayString;

class BookImageFinder : public BookNodeVisitor
{
public:
    // Appends to names, which the caller owns.
    explicit BookImageFinder(wxArrayString& names) : m_names(names) {}

    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override;

private:
    wxArrayString& m_names;
};
