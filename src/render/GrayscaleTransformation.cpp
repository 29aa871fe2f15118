/*
 * Registers the grey scale transformation; Clone makes a fresh one, and Transform sets all three
 * channels to one weighted luma.
 */
#include "render/GrayscaleTransformation.h"

wxIMPLEMENT_ABSTRACT_CLASS(GrayscaleTransformation, ColorTransformation);

ColorTransformation* GrayscaleTransformation::Clone() const
{
    return new GrayscaleTransformation;
}

void GrayscaleTransformation::Transform(double rgb[3]) const
{
    const double y = (0.299 * rgb[0] + 0.587 * rgb[1]) + 0.114 * rgb[2];
    rgb[0] = rgb[1] = rgb[2] = y;
}
