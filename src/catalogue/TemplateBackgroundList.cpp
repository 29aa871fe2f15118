/*
 * Generates the member functions of the list type declared in the header.
 */
#include "catalogue/TemplateBackgroundList.h"

#include "catalogue/TemplateBackground.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateBackgroundList);
