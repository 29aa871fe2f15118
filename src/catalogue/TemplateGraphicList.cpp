/*
 * Instantiates the wxWidgets list class for template graphics that the header declares.
 */
#include "catalogue/TemplateGraphicList.h"

#include "catalogue/TemplateGraphic.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateGraphicList);
