// A mirroring of a picture.
#pragma once

#include "render/ImageFilter.h"

class ImageMirror : public ImageFilter
{
public:
    using ImageFilter::ImageFilter;

    wxDECLARE_ABSTRACT_CLASS(ImageMirror);
};
