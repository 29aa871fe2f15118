/*
 * Flattens one cubic Bézier into straight segments with AGG's subdividing curve and passes the
 * points to a vertex sink, so curved outlines reach the sink as line_to commands.
 */
#include "render/CubicCurve.h"

#include "render/VertexSink.h"

#include <agg_curves.h>

CubicCurve::CubicCurve(const wxPoint& p1, const wxPoint& p2, const wxPoint& p3, const wxPoint& p4)
    : CubicCurve(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y)
{
}

CubicCurve::CubicCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
    : x1(x1), y1(y1), x2(x2), y2(y2), x3(x3), y3(y3), x4(x4), y4(y4)
{
}

void CubicCurve::EmitOutline(VertexSink& sink, bool startsPath) const
{
    agg::curve4_div curve;
    curve.approximation_scale(1.0);
    // Angle tolerance and cusp limit 0 switch off those extra checks, so the number of points
    // depends on the approximation scale alone.
    curve.angle_tolerance(0.0);
    curve.cusp_limit(0.0);
    curve.init(x1, y1, x2, y2, x3, y3, x4, y4);
    curve.rewind(0);
    double x = 0;
    double y = 0;
    unsigned command = curve.vertex(&x, &y);
    // A curve that yields no point sends nothing, not even the move_to.
    if (agg::is_stop(command))
        return;
    // With startsPath false the curve goes on from the sink's previous point.
    sink.AddVertex(startsPath ? agg::path_cmd_move_to : agg::path_cmd_line_to, x, y);
    while (!agg::is_stop(command = curve.vertex(&x, &y)))
        sink.AddVertex(agg::path_cmd_line_to, x, y);
}
