// Collects the template books made for one page layout and cover.
#pragma once

#include "catalogue/TemplateBookList.h"
#include "catalogue/TemplateVisitor.h"

#include <wx/string.h>

class MatchingBookFinder : public TemplateVisitor
{
public:
    MatchingBookFinder(const wxString& layout, const wxString& cover, TemplateBookList& result);

    void VisitBook(TemplateBook& book) override;

private:
    wxString m_layout;
    wxString m_cover;
    TemplateBookList& m_result;
};
