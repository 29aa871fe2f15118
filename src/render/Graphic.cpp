/*
 * Registers Graphic's runtime class information, derived from NamedObject.
 */
#include "render/Graphic.h"

wxIMPLEMENT_ABSTRACT_CLASS(Graphic, NamedObject);
