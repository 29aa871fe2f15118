// The policy of one product kind (photo book, calendar, postcard, greeting
// card, folding card, flipchart, canvas), as far as ordering asks it: whether
// the quantity is one of the price list's copy counts stored in the document,
// and the line that names a product of the kind. One stateless instance per
// kind serves every document of its kind for the whole run; the application
// hands them out (ApplicationShell::GetWorkMode). GUI thread only.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class Book;

class WorkMode : public wxObject
{
public:
    // The quantity is chosen among the price list's copy counts and stored
    // in the document.
    virtual bool HasCopyCountChoice() const = 0;
    // One line naming the product.
    virtual wxString GetDescription(const Book& book) const = 0;
};
