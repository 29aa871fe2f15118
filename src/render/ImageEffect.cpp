/*
 * Registers ImageEffect's runtime class information, derived from ImageFilter.
 */
#include "render/ImageEffect.h"

wxIMPLEMENT_ABSTRACT_CLASS(ImageEffect, ImageFilter);
