/*
 * Registers ImageMirror with the toolkit's runtime type information as an abstract kind of
 * ImageFilter.
 */
#include "render/ImageMirror.h"

wxIMPLEMENT_ABSTRACT_CLASS(ImageMirror, ImageFilter);
