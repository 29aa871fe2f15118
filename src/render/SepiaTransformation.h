// The brown tone of old photographs, from the usual sepia matrix.
#pragma once

#include "render/ColorTransformation.h"

class SepiaTransformation : public ColorTransformation
{
public:
    SepiaTransformation() : ColorTransformation("sepia", "Sepia") {}

    ColorTransformation* Clone() const override;
    void Transform(double rgb[3]) const override;

    wxDECLARE_ABSTRACT_CLASS(SepiaTransformation);
};
