// The tenant's font definitions in the order of the resource description;
// the resource registry's list owns them (DeleteContents on).
#pragma once

#include "render/FontDefinition.h"

#include <wx/list.h>

WX_DECLARE_LIST(FontDefinition, FontDefinitionList);
