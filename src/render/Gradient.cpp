/*
 * Registers Gradient's runtime class information, derived from NamedObject.
 */
#include "render/Gradient.h"

wxIMPLEMENT_ABSTRACT_CLASS(Gradient, NamedObject);
