/*
 * Default behaviour for transformation kinds without a parameter: CloneWithValue ignores the value
 * and copies, and GetValue reports 0.
 */
#include "render/ColorTransformation.h"

wxIMPLEMENT_ABSTRACT_CLASS(ColorTransformation, NamedObject);

ColorTransformation* ColorTransformation::CloneWithValue(double) const
{
    return Clone();
}

double ColorTransformation::GetValue() const
{
    return 0.0;
}
