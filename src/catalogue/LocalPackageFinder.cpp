/*
 * Adds the address of each visited package that is not remote to the caller's list, in visiting
 * order.
 */
#include "catalogue/LocalPackageFinder.h"

#include "catalogue/TemplatePackage.h"

void LocalPackageFinder::BeginPackage(TemplatePackage& package)
{
    if (!package.IsRemote())
        m_result.Append(&package);
}
