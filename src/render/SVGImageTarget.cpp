/*
 * Packs toolkit colours into RGBA words and cuts a picture's alpha channel down to where an SVG
 * graphic paints.
 */
#include "render/SVGImageTarget.h"

#include "render/AGGPathRenderer.h"

#include <wx/image.h>

#include <cstring>
#include <vector>

unsigned PackRGBA(const wxColour& colour, unsigned char alpha)
{
    // No colour paints nothing.
    if (!colour.IsOk())
        return 0;
    // Red (255,0,0) with alpha 128 packs to 0x800000FF.
    return colour.Red() | (colour.Green() << 8) | (colour.Blue() << 16) | (static_cast<unsigned>(alpha) << 24);
}

void MaskWithGraphic(wxImage& image, const AGGPathRenderer& graphic, const wxRect& rect)
{
    if (!image.IsOk())
        return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // Computed in size_t, so a large width times height does not overflow int.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!image.HasAlpha()) {
        image.SetAlpha();
        // The new alpha starts fully transparent, so pixels the graphic leaves uncovered stay
        // hidden.
        std::memset(image.GetAlpha(), 0, pixels);
        graphic.RenderMask(image.GetAlpha(), width, height, rect, agg::trans_affine());
        return;
    }
    std::vector<unsigned char> coverage(pixels, 0);
    graphic.RenderMask(coverage.data(), width, height, rect, agg::trans_affine());
    unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < pixels; ++i)
        alpha[i] = static_cast<unsigned char>((alpha[i] * coverage[i] + 127) / 255);
}
