/*
 * Runs a pixel's channels through the held transformations in order and writes them back as bytes.
 * Mask-coloured pixels pass through unchanged, and alpha is copied across. The transformations sit
 * in a fixed array whose first null slot ends the list.
 */
#include "render/ColorEffect.h"

#include "render/ColorTransformation.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(ColorEffect, ImageEffect);

namespace {

// A channel in 0..1 as a byte, rounded half away from zero. Not a number
// (a contrast of exactly 0.5, or a power of a channel pushed below 0) is 0.
unsigned char ToByte(double channel)
{
    // NaN fails every comparison, so it is tested explicitly before the range checks.
    if (std::isnan(channel) || channel < 0.0)
        return 0;
    if (channel > 1.0)
        return 255;
    // For example, 0.5 gives 127.5, which rounds to 128.
    return static_cast<unsigned char>(std::lround(channel * 255.0));
}

}

ColorEffect::ColorEffect() : ImageEffect("Helligkeit/Kontrast") {}

ColorEffect::~ColorEffect() = default;

void ColorEffect::AddTransformation(ColorTransformation* transformation)
{
    // Ownership is taken at once, so a null or rejected transformation is deleted when the
    // function returns.
    std::unique_ptr<ColorTransformation> owned(transformation);
    const size_t count = GetTransformationCount();
    if (!owned || count >= kMaxTransformations)
        return;
    m_transformations[count] = std::move(owned);
}

ColorTransformation* ColorEffect::GetTransformation(size_t index) const
{
    // Slots past the count are null, and the last slot always stays null, so any index below
    // kSlots is safe to read.
    return index < kSlots ? m_transformations[index].get() : nullptr;
}

size_t ColorEffect::GetTransformationCount() const
{
    size_t count = 0;
    // The count is the position of the first null slot; the tenth slot is never filled, so the
    // loop ends by then.
    while (m_transformations[count])
        ++count;
    return count;
}

ImageEffect* ColorEffect::Clone() const
{
    auto* copy = new ColorEffect;
    // Each transformation is cloned, so the copy owns its own steps.
    for (size_t i = 0; m_transformations[i]; ++i)
        copy->AddTransformation(m_transformations[i]->Clone());
    return copy;
}

wxImage ColorEffect::Apply(const wxImage& picture) const
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    wxImage result;
    // An invalid picture, or a result that cannot be created, gives an empty image.
    if (!picture.IsOk() || !result.Create(width, height, false))
        return result;
    const size_t count = GetTransformationCount();
    const bool hasMask = picture.HasMask();
    const unsigned char mask[3] = {picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue()};
    const unsigned char* in = picture.GetData();
    unsigned char* out = result.GetData();
    const size_t pixels = size_t(width) * size_t(height);
    // Pixels are red, green and blue bytes in a row, three per pixel.
    for (size_t i = 0; i < 3 * pixels; i += 3) {
        // Hidden pixels keep the mask colour.
        if (hasMask && std::equal(mask, mask + 3, in + i)) {
            std::copy(mask, mask + 3, out + i);
            continue;
        }
        // Channels are scaled from 0..255 to 0..1 before the transformations see them.
        double rgb[3] = {in[i] / 255.0, in[i + 1] / 255.0, in[i + 2] / 255.0};
        for (size_t t = 0; t < count; ++t)
            m_transformations[t]->Transform(rgb);
        out[i] = ToByte(rgb[0]);
        out[i + 1] = ToByte(rgb[1]);
        out[i + 2] = ToByte(rgb[2]);
        // A shown pixel that the effect turned into the mask colour stays
        // shown, one step of blue away from it.
        if (hasMask && std::equal(mask, mask + 3, out + i))
            out[i + 2] ^= 1;
    }
    if (hasMask)
        result.SetMaskColour(mask[0], mask[1], mask[2]);
    if (picture.HasAlpha()) {
        result.SetAlpha();
        // Alpha has one byte per pixel and is copied unchanged.
        std::copy(picture.GetAlpha(), picture.GetAlpha() + pixels, result.GetAlpha());
    }
    return result;
}
