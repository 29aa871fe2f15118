/*
 * Draws a heart into rect on a grid of u, an eighth of its width, and t, a sixth of its height.
 */
#include "render/HeartShape.h"

#include "render/CubicCurve.h"

wxIMPLEMENT_ABSTRACT_CLASS(HeartShape, AGGPolygonShape);

void HeartShape::EmitOutline(VertexSink& sink, const wxRect& rect) const
{
    const double x = rect.x;
    const double y = rect.y;
    // Control points reach x − u, x + 9u and y − t, one grid step outside rect.
    const double u = rect.width * 0.125;
    const double t = rect.height / 6.0;
    // From the bottom tip up the left side, over both lobes, down the right.
    EmitCurves(sink, {
        {x + 4 * u, y + 6 * t, x + 3 * u, y + 5 * t, x + 2 * u, y + 4 * t, x + u, y + 3 * t},
        {x + u, y + 3 * t, x - u, y + t, x + 2 * u, y - t, x + 4 * u, y + t},
        {x + 4 * u, y + t, x + 6 * u, y - t, x + 9 * u, y + t, x + 7 * u, y + 3 * t},
        {x + 7 * u, y + 3 * t, x + 6 * u, y + 4 * t, x + 5 * u, y + 5 * t, x + 4 * u, y + 6 * t},
    });
}
