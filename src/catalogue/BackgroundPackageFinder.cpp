/*
 * Per package, tracks whether any book was visited and the first background whose layout is in the
 * set. BeginPackage must come before the package's children and EndPackage after them, because
 * EndPackage decides using the counts gathered in between.
 */
#include "catalogue/BackgroundPackageFinder.h"

#include "catalogue/TemplateBackground.h"

BackgroundPackageFinder::BackgroundPackageFinder(const StringSet& layouts, TemplateBackgroundList& result)
    : m_layouts(layouts), m_result(result)
{
}

void BackgroundPackageFinder::BeginPackage(TemplatePackage& package)
{
    // Resets both, so nothing carries over from the previous package.
    m_bookCount = 0;
    m_match = nullptr;
}

void BackgroundPackageFinder::EndPackage(TemplatePackage& package)
{
    // A package with even one book contributes nothing, even if it has a match.
    if (m_match && m_bookCount == 0)
        m_result.Append(m_match);
}

void BackgroundPackageFinder::VisitBook(TemplateBook& book)
{
    ++m_bookCount;
}

void BackgroundPackageFinder::VisitBackground(TemplateBackground& background)
{
    // Only the first fitting background is kept; later ones are ignored.
    if (!m_match && m_layouts.count(background.GetLayout()) > 0)
        m_match = &background;
}
