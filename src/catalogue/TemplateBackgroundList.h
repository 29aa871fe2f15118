// A list of template backgrounds; a package's own list owns them, a query's result does not.
#pragma once

#include <wx/list.h>

class TemplateBackground;

WX_DECLARE_LIST(TemplateBackground, TemplateBackgroundList);
