/*
 * Measures text contrast on pixels of a picture. An area, or the set of pixels that differ between
 * two paintings, is listed as points. The colour most of them show (in the picture, or in the
 * painting without the text) is the background. Strokes then picks the text colour among the
 * pixels that stand out from it enough. RelativeLuminance and ContrastRatio serve both steps.
 */
#include "TextContrast.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
// Pixels closer to the background than this are the soft edges of strokes
// or the background itself.
constexpr double kInkThreshold = 1.1;
// Anti-aliased strokes fade into the background: the text's colour is taken
// where the strokes are strongest, from the tenth of them that stands out
// most, so that a lone stray pixel does not stand for the text.
constexpr double kStrongStrokes = 0.9;

double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    // The sRGB transfer curve: small channel values map linearly, larger ones follow the 2.4
    // power; 255 gives 1.0 and 0 gives 0.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

wxColour ColourAt(const wxImage& picture, int x, int y)
{
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
}

using Pixels = std::vector<wxPoint>;

Pixels PixelsOf(const wxRect& area)
{
    Pixels pixels;
    // GetBottom and GetRight are inclusive, hence the <=; an empty rectangle yields no pixels.
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            pixels.emplace_back(x, y);
    return pixels;
}

wxColour MostFrequentColour(const wxImage& picture, const Pixels& pixels)
{
    std::map<wxUint32, int> counts;
    for (const wxPoint& pixel : pixels)
        ++counts[ColourAt(picture, pixel.x, pixel.y).GetRGB()];
    // On a tie max_element keeps the first maximum, which in the ordered map is the smallest RGB
    // value.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    wxColour colour;
    colour.SetRGB(most->first);
    return colour;
}
}

double RelativeLuminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) + 0.0722 * Linear(colour.Blue());
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// The strongest strokes among pixels of picture against the background.
TextContrast Strokes(const wxImage& picture, const Pixels& pixels, const wxColour& background)
{
    TextContrast measured;
    measured.background = background;
    measured.text = background;
    std::vector<std::pair<double, wxColour>> strokes;
    for (const wxPoint& pixel : pixels) {
        const wxColour colour = ColourAt(picture, pixel.x, pixel.y);
        const double ratio = ContrastRatio(colour, background);
        if (ratio > kInkThreshold)
            strokes.emplace_back(ratio, colour);
    }
    if (strokes.empty())
        return measured;
    // The index of the stroke at the 90th percentile of ratio: 20 strokes give min(19, 18) = 18,
    // and one stroke gives min(0, 0) = 0, so the index stays in range.
    const size_t strong = std::min(strokes.size() - 1, static_cast<size_t>(strokes.size() * kStrongStrokes));
    std::nth_element(strokes.begin(), strokes.begin() + strong, strokes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    measured.ratio = strokes[strong].first;
    measured.text = strokes[strong].second;
    return measured;
}
}

TextContrast MeasureTextContrast(const wxImage& picture, const wxRect& area)
{
    // Clipping to the picture keeps every pixel index inside the image.
    const Pixels pixels = PixelsOf(area.Intersect(wxRect(picture.GetSize())));
    if (pixels.empty())
        return TextContrast();
    return Strokes(picture, pixels, MostFrequentColour(picture, pixels));
}

TextContrast MeasurePaintedTextContrast(const wxImage& withText, const wxImage& withoutText)
{
    Pixels changed;
    // Only the region both pictures share is compared.
    for (const wxPoint& pixel : PixelsOf(wxRect(withText.GetSize()).Intersect(wxRect(withoutText.GetSize())))) {
        if (ColourAt(withText, pixel.x, pixel.y) != ColourAt(withoutText, pixel.x, pixel.y))
            changed.push_back(pixel);
    }
    if (changed.empty())
        return TextContrast();
    // The background comes from withoutText at the changed pixels, because in withText those same
    // pixels show the text.
    return Strokes(withText, changed, MostFrequentColour(withoutText, changed));
}
