// Grey scale by the luma weights 0.299, 0.587 and 0.114.
#pragma once

#include "render/ColorTransformation.h"

class GrayscaleTransformation : public ColorTransformation
{
public:
    GrayscaleTransformation() : ColorTransformation("grayscale", "Graustufen") {}

    ColorTransformation* Clone() const override;
    // The weights add up to 1, so (1, 1, 1) stays white and (1, 0, 0) becomes 0.299 in every
    // channel.
    void Transform(double rgb[3]) const override;

    wxDECLARE_ABSTRACT_CLASS(GrayscaleTransformation);
};
