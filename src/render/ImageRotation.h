// A quarter or half turn of a picture.
#pragma once

#include "render/ImageFilter.h"

class ImageRotation : public ImageFilter
{
public:
    using ImageFilter::ImageFilter;

    wxDECLARE_ABSTRACT_CLASS(ImageRotation);
};
