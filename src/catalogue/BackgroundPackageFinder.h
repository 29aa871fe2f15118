// Collects, for every package without template books, its first background
// (in name order) made for one of a set of page layouts: the packages that
// the wizard offers as plain background collections.
#pragma once

#include "catalogue/TemplateBackgroundList.h"
#include "catalogue/TemplateVisitor.h"
#include "foundation/StringSet.h"

#include <cstdint>

class BackgroundPackageFinder : public TemplateVisitor
{
public:
    BackgroundPackageFinder(const StringSet& layouts, TemplateBackgroundList& result);

    void BeginPackage(TemplatePackage& package) override;
    void EndPackage(TemplatePackage& package) override;
    void VisitBook(TemplateBook& book) override;
    void VisitBackground(TemplateBackground& background) override;

private:
    const StringSet& m_layouts;
    TemplateBackgroundList& m_result;
    // Books seen in the current package.
    std::int64_t m_bookCount = 0;
    // The current package's first fitting background.
    TemplateBackground* m_match = nullptr;
};
