/*
 * Registers ImageRotation with the toolkit's runtime type information as an abstract kind of
 * ImageFilter.
 */
#include "render/ImageRotation.h"

wxIMPLEMENT_ABSTRACT_CLASS(ImageRotation, ImageFilter);
