// Template objects of any kind, as a query returns them: the list does not own them.
#pragma once

#include <wx/list.h>

class TemplateObject;

WX_DECLARE_LIST(TemplateObject, TemplateObjectList);
