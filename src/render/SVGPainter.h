// Draws the paths of a parsed SVG graphic into a plain pixel buffer in one of
// four ways (own colours, coverage mask, one-colour outline, one colour). The
// whole AGG pipeline lives in the call, and the graphic's vertices are read in
// place without touching its state, so several threads may draw one graphic
// at once.
//
// Broken or hostile graphics cannot make it write outside the buffer or run
// away: a path whose control points map further than ten million pixels, or
// to anything not finite, is left out, and so is a stroke wider than a
// hundred thousand pixels.
#pragma once

#include <agg_color_rgba.h>
#include <agg_trans_affine.h>

class AGGPathRenderer;

class SVGPainter
{
public:
    enum class Mode { OwnColours, Mask, Outline, OneColour };

    SVGPainter(const AGGPathRenderer& graphic, Mode mode) : m_graphic(graphic), m_mode(mode) {}

    // Own colours: the factor on every path's alpha (0 to 1).
    void SetOpacity(double opacity) { m_opacity = opacity; }
    // Outline and one colour: the colour with its alpha.
    void SetColour(const agg::rgba8& colour) { m_colour = colour; }
    // Outline: the stroke width in device pixels.
    void SetPenWidth(double width) { m_penWidth = width; }

    // mapping takes drawing units to device pixels.
    void PaintRGB(unsigned char* rgb, int width, int height, const agg::trans_affine& mapping) const;
    void PaintGray(unsigned char* gray, int width, int height, const agg::trans_affine& mapping) const;

    // A fraction clamped to 0..1 as an alpha byte, rounded.
    static unsigned char AlphaFrom(double fraction);

private:
    template <class PixelFormat, class MakeColour>
    void Paint(PixelFormat& pixels, const agg::trans_affine& mapping, MakeColour makeColour) const;
    // The colour a fill or stroke of the given own colour paints in this mode.
    agg::rgba8 PaintColour(const agg::rgba8& own) const;

    const AGGPathRenderer& m_graphic;
    Mode m_mode;
    double m_opacity = 1.0;
    agg::rgba8 m_colour{0, 0, 0, 255};
    double m_penWidth = 1.0;
};
