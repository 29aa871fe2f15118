// Template packages, as a query returns them: the list does not own them.
#pragma once

#include <wx/list.h>

class TemplatePackage;

WX_DECLARE_LIST(TemplatePackage, TemplatePackageList);
