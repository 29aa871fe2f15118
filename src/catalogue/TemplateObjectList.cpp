/*
 * Instantiates the wxWidgets list class for template objects that the header declares.
 */
#include "catalogue/TemplateObjectList.h"

#include "catalogue/TemplateObject.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateObjectList);
