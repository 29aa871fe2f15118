/*
 * Adds the address of each visited background whose layout name is in the set; the set and list
 * are held by reference and must outlive the finder.
 */
#include "catalogue/MatchingBackgroundFinder.h"

#include "catalogue/TemplateBackground.h"

MatchingBackgroundFinder::MatchingBackgroundFinder(const StringSet& layouts, TemplateBackgroundList& result)
    : m_layouts(layouts), m_result(result)
{
}

void MatchingBackgroundFinder::VisitBackground(TemplateBackground& background)
{
    if (m_layouts.count(background.GetLayout()) > 0)
        m_result.Append(&background);
}
