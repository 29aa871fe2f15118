#include "render/ContrastTransformation.h"

wxIMPLEMENT_ABSTRACT_CLASS(ContrastTransformation, ColorTransformation);

ContrastTransformation::ContrastTransformation(double amount)
    : ColorTransformation("contrast", "Kontrast"), m_amount(amount), m_divisor(1.0 - 2.0 * amount)
{
}

ColorTransformation* ContrastTransformation::Clone() const
{
    return new ContrastTransformation(m_amount);
}

ColorTransformation* ContrastTransformation::CloneWithValue(double value) const
{
    return new ContrastTransformation(value);
}

double ContrastTransformation::GetValue() const
{
    return m_amount;
}

void ContrastTransformation::Transform(double rgb[3]) const
{
    // At the amount 0.5 the divisor is 0: channels become ±infinity, and
    // exactly 0.5 not a number, which the effect writes as 0.
    for (int i = 0; i < 3; ++i)
        rgb[i] = (rgb[i] - m_amount) / m_divisor;
}
