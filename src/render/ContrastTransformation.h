// Contrast: an amount a above 0 stretches the range a to 1 − a to 0 to 1,
// below 0 narrows it.
#pragma once

#include "render/ColorTransformation.h"

class ContrastTransformation : public ColorTransformation
{
public:
    explicit ContrastTransformation(double amount);

    ColorTransformation* Clone() const override;
    ColorTransformation* CloneWithValue(double value) const override;
    double GetValue() const override;
    void Transform(double rgb[3]) const override;

private:
    double m_amount;
    double m_divisor;

    wxDECLARE_ABSTRACT_CLASS(ContrastTransformation);
};
