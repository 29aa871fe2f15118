/*
 * Instantiates the wxWidgets list class for template images that the header declares.
 */
#include "catalogue/TemplateImageList.h"

#include "catalogue/TemplateImage.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateImageList);
