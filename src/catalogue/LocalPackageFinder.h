// Collects the packages that are installed in the templates folder.
#pragma once

#include "catalogue/TemplatePackageList.h"
#include "catalogue/TemplateVisitor.h"

class LocalPackageFinder : public TemplateVisitor
{
public:
    explicit LocalPackageFinder(TemplatePackageList& result) : m_result(result) {}

    void BeginPackage(TemplatePackage& package) override;

private:
    TemplatePackageList& m_result;
};
