/*
 * Emits a rounded rectangle as four corner curves, each running from one side's end to the next
 * side's start.
 */
#include "render/RectangleShape.h"

#include "render/CubicCurve.h"

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(RectangleShape, AGGPolygonShape);

void RectangleShape::EmitOutline(VertexSink& sink, const wxRect& rect) const
{
    const double x = rect.x;
    const double y = rect.y;
    // Example: a 60×120 rectangle gives a radius r of 10 and q of 2.5, where q places the inner
    // control points near each corner.
    const double r = std::min(rect.width, rect.height) / 6.0;
    const double q = 0.25 * r;
    const double right = x + rect.width;
    const double bottom = y + rect.height;
    // Four corners; the straight sides join one corner's end to the next
    // corner's start.
    EmitCurves(sink, {
        {x, y + r, x, y + q, x + q, y, x + r, y},
        {right - r, y, right - q, y, right, y + q, right, y + r},
        {right, bottom - r, right, bottom - q, right - q, bottom, right - r, bottom},
        {x + r, bottom, x + q, bottom, x, bottom - q, x, bottom - r},
    });
}
