// Brightness as a power: an exponent below 1 brightens, above 1 darkens.
#pragma once

#include "render/ColorTransformation.h"

class GammaTransformation : public ColorTransformation
{
public:
    explicit GammaTransformation(double exponent);

    ColorTransformation* Clone() const override;
    ColorTransformation* CloneWithValue(double value) const override;
    double GetValue() const override;
    void Transform(double rgb[3]) const override;

private:
    double m_exponent;

    wxDECLARE_ABSTRACT_CLASS(GammaTransformation);
};
