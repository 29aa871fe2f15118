/*
 * Adds the address of each visited template layout whose layout name equals the given one to the
 * caller's list.
 */
#include "catalogue/MatchingLayoutFinder.h"

#include "catalogue/TemplateLayout.h"

MatchingLayoutFinder::MatchingLayoutFinder(const wxString& layout, TemplateLayoutList& result)
    : m_layout(layout), m_result(result)
{
}

void MatchingLayoutFinder::VisitLayout(TemplateLayout& layout)
{
    if (layout.GetLayout() == m_layout)
        m_result.Append(&layout);
}
