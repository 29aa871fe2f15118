// Points the pictures of a moved folder to their new place: a picture whose
// file is missing and whose folder begins with the old prefix gets the file
// of the same name in the folder with the new prefix in its place, when that
// file exists. Rotation, mirror, effects, shape, gradient and crop stay.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

#include <wx/string.h>

class Book;

class BookPathReplacer : public BookNodeVisitor
{
public:
    // The book makes the new pictures. Prefixes compare case-sensitively.
    BookPathReplacer(Book& book, const wxString& oldPrefix, const wxString& newPrefix)
        : m_book(book), m_oldPrefix(oldPrefix), m_newPrefix(newPrefix)
    {
    }

    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override;

private:
    // The path of the file in the moved folder; empty when there is none.
    wxString MovedPath(const wxString& fileName) const;

    Book& m_book;
    wxString m_oldPrefix;
    wxString m_newPrefix;
};
