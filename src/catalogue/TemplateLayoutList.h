// A list of template layouts; a package's own list owns them, a query's result does not.
#pragma once

#include <wx/list.h>

class TemplateLayout;

WX_DECLARE_LIST(TemplateLayout, TemplateLayoutList);
