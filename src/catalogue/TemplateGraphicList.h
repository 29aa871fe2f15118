// A list of template graphics; a package's own list owns them, a query's result does not.
#pragma once

#include <wx/list.h>

class TemplateGraphic;

WX_DECLARE_LIST(TemplateGraphic, TemplateGraphicList);
