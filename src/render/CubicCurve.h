// One cubic Bézier segment: start point, two control points, end point.
#pragma once

#include <wx/gdicmn.h>

class VertexSink;

class CubicCurve
{
public:
    CubicCurve(const wxPoint& p1, const wxPoint& p2, const wxPoint& p3, const wxPoint& p4);
    CubicCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

    // Flattens the curve by recursive subdivision (approximation scale 1) and
    // sends its points: the start as move_to when startsPath, else line_to;
    // every further point as line_to.
    void EmitOutline(VertexSink& sink, bool startsPath) const;

    double x1, y1, x2, y2, x3, y3, x4, y4;
};
