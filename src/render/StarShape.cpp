/*
 * Emits a five-pointed star's ten vertices inside rect as a move followed by line commands; the
 * centre and radii are integer halves of rect, so a width of 101 gives radius 50.
 */
#include "render/StarShape.h"

#include "render/VertexSink.h"

#include <agg_basics.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(StarShape, AGGPolygonShape);

void StarShape::EmitOutline(VertexSink& sink, const wxRect& rect) const
{
    const int rx = rect.width / 2;
    const int ry = rect.height / 2;
    const int cx = rect.x + rx;
    const int cy = rect.y + ry;
    // Alternating outer and inner points; odd steps lie at half the radius.
    for (int step = 0; step < 10; ++step) {
        // Steps are 36 degrees apart, starting at -90 degrees, so with y pointing down step 0 is
        // the top centre: rect 0, 0, 100, 60 gives (50, 0).
        const double theta = step * M_PI / 5 - M_PI / 2;
        const double radius = step % 2 ? 0.5 : 1.0;
        const long px = cx + std::lround(std::cos(theta) * rx * radius);
        const long py = cy + std::lround(std::sin(theta) * ry * radius);
        sink.AddVertex(step == 0 ? agg::path_cmd_move_to : agg::path_cmd_line_to, px, py);
    }
}
