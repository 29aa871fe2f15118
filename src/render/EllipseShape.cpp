/*
 * Builds the ellipse outline as four cubic curves, one per quarter, from the left middle through
 * the top, right and bottom middles back to the start.
 */
#include "render/EllipseShape.h"

#include "render/CubicCurve.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(EllipseShape, AGGPolygonShape);

void EllipseShape::EmitOutline(VertexSink& sink, const wxRect& rect) const
{
    // Control points 0.5523 of the half axis away from the curve ends.
    const double kControl = 0.223857625;
    const double x = rect.x;
    const double y = rect.y;
    const double w = rect.width;
    const double h = rect.height;
    const double hw = rect.width / 2;
    const double hh = rect.height / 2;
    // dx and dy are measured from the rectangle's corner, 0.5 − 0.2761 ≈ 0.2239 of the size, so
    // width 100 gives dx = 22, rounded to a whole unit.
    const double dx = std::lround(w * kControl);
    const double dy = std::lround(h * kControl);
    EmitCurves(sink, {
        {x, y + hh, x, y + dy, x + dx, y, x + hw, y},
        {x + hw, y, x + w - dx, y, x + w, y + dy, x + w, y + hh},
        {x + w, y + hh, x + w, y + h - dy, x + w - dx, y + h, x + hw, y + h},
        {x + hw, y + h, x + dx, y + h, x, y + h - dy, x, y + hh},
    });
}
