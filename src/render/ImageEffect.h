// A colour change of a picture; each holder keeps its own copy.
#pragma once

#include "render/ImageFilter.h"

class ImageEffect : public ImageFilter
{
public:
    using ImageFilter::ImageFilter;

    // A new, independent copy owned by the caller.
    virtual ImageEffect* Clone() const = 0;

    wxDECLARE_ABSTRACT_CLASS(ImageEffect);
};
