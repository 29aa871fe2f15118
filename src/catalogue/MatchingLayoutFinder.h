// Collects the template layouts made for one page layout.
#pragma once

#include "catalogue/TemplateLayoutList.h"
#include "catalogue/TemplateVisitor.h"

#include <wx/string.h>

class MatchingLayoutFinder : public TemplateVisitor
{
public:
    MatchingLayoutFinder(const wxString& layout, TemplateLayoutList& result);

    void VisitLayout(TemplateLayout& layout) override;

private:
    wxString m_layout;
    TemplateLayoutList& m_result;
};
