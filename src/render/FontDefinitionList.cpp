/*
 * Generates the wxList implementation of the FontDefinition list declared in its header.
 */
#include "render/FontDefinitionList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(FontDefinitionList);
