/*
 * Raises each colour channel to a stored exponent; the clones copy it or take a new one, and
 * GetValue reports it.
 */
#include "render/GammaTransformation.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(GammaTransformation, ColorTransformation);

GammaTransformation::GammaTransformation(double exponent)
    : ColorTransformation("brightness", "Helligkeit"), m_exponent(exponent)
{
}

ColorTransformation* GammaTransformation::Clone() const
{
    return new GammaTransformation(m_exponent);
}

ColorTransformation* GammaTransformation::CloneWithValue(double value) const
{
    return new GammaTransformation(value);
}

double GammaTransformation::GetValue() const
{
    return m_exponent;
}

void GammaTransformation::Transform(double rgb[3]) const
{
    // With exponent 0.5 a channel of 0.25 becomes 0.5; exponent 1 leaves every channel as it is.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::pow(rgb[i], m_exponent);
}
