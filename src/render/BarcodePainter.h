// Draws a barcode into a rectangle of any drawing context: the bars on top,
// the text below them, its characters spread evenly over the whole width.
#pragma once

#include <wx/gdicmn.h>

class Barcode;
class RenderContext;
class wxFont;

class BarcodePainter
{
public:
    // barcode is not owned and must outlive the painter.
    explicit BarcodePainter(const Barcode* barcode) : m_barcode(barcode) {}

    // The bar height leaves room for one line in the context's font as it
    // stands when Draw starts; the text is then drawn in font. Always true.
    bool Draw(RenderContext& ctx, const wxFont& font, const wxRect& rect) const;

private:
    const Barcode* m_barcode;
};
