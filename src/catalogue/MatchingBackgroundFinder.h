// Collects the template backgrounds made for any of a set of page layouts.
#pragma once

#include "catalogue/TemplateBackgroundList.h"
#include "catalogue/TemplateVisitor.h"
#include "foundation/StringSet.h"

class MatchingBackgroundFinder : public TemplateVisitor
{
public:
    MatchingBackgroundFinder(const StringSet& layouts, TemplateBackgroundList& result);

    void VisitBackground(TemplateBackground& background) override;

private:
    const StringSet& m_layouts;
    TemplateBackgroundList& m_result;
};
