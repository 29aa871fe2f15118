#include "render/SVGImageTarget.h"

#include <wx/image.h>

#include <cstring>

unsigned PackRGBA(const wxColour& colour, unsigned char alpha)
{
    // No colour paints nothing.
    if (!colour.IsOk())
        return 0;
    return colour.Red() | (colour.Green() << 8) | (colour.Blue() << 16) | (static_cast<unsigned>(alpha) << 24);
}

unsigned char* PrepareMaskAlpha(wxImage& image)
{
    if (!image.HasAlpha()) {
        image.SetAlpha();
        std::memset(image.GetAlpha(), 0, static_cast<size_t>(image.GetWidth()) * image.GetHeight());
    }
    return image.GetAlpha();
}
