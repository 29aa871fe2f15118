/*
 * Instantiates the wxWidgets list class for template layouts that the header declares.
 */
#include "catalogue/TemplateLayoutList.h"

#include "catalogue/TemplateLayout.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateLayoutList);
