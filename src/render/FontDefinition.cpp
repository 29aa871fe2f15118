/*
 * Registers FontDefinition with wxWidgets runtime type information as an abstract NamedObject.
 */
#include "render/FontDefinition.h"

wxIMPLEMENT_ABSTRACT_CLASS(FontDefinition, NamedObject);
