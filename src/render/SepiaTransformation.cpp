/*
 * Maps a colour to sepia: each output channel is a weighted sum of all three inputs, read before
 * any is overwritten; white (1, 1, 1) gives 1.351, 1.203, 0.937.
 */
#include "render/SepiaTransformation.h"

wxIMPLEMENT_ABSTRACT_CLASS(SepiaTransformation, ColorTransformation);

ColorTransformation* SepiaTransformation::Clone() const
{
    return new SepiaTransformation;
}

void SepiaTransformation::Transform(double rgb[3]) const
{
    const double r = rgb[0];
    const double g = rgb[1];
    const double b = rgb[2];
    rgb[0] = (0.393 * r + 0.769 * g) + 0.189 * b;
    rgb[1] = (0.349 * r + 0.686 * g) + 0.168 * b;
    rgb[2] = (0.272 * r + 0.534 * g) + 0.131 * b;
}
