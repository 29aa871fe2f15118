/*
 * Instantiates the wxWidgets list class for template packages that the header declares.
 */
#include "catalogue/TemplatePackageList.h"

#include "catalogue/TemplatePackage.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplatePackageList);
