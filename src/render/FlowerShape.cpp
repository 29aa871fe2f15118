/*
 * Traces the six-petal outline as six cubic curves, each one starting at the point where the one
 * before it ended, so the last curve closes back onto the first. Horizontal offsets use r, a fifth
 * of the width. Vertical offsets are scaled by k = h / (2s + 2r). For a 100 × 100 rect at the
 * origin, r = 20, s ≈ 34.64 and k ≈ 0.915, which puts the centre at (50, 50).
 */
#include "render/FlowerShape.h"

#include "render/CubicCurve.h"

wxIMPLEMENT_ABSTRACT_CLASS(FlowerShape, AGGPolygonShape);

void FlowerShape::EmitOutline(VertexSink& sink, const wxRect& rect) const
{
    const double x = rect.x;
    const double y = rect.y;
    const double w = rect.width;
    const double h = rect.height;
    const double cx = w * 0.5 + x;
    const double cy = 0.5 * h + y;
    const double r = w / 5.0;
    const double s = 1.7320508075688774 * r;
    const double a = 3.464101615137755 * r / 3.2;
    // The largest double below 2, as the petal formula has always used.
    const double b = 1.9999999999999998 * r / 3.2;
    const double k = h / (2 * s + 2 * r);
    const double sk = s * k;
    const double bk = b * k;
    const double v = (s + b) * k;
    const double o = (s + 4.0 * r / 3.2) * k;
    // Six petals, clockwise from the top.
    EmitCurves(sink, {
        {cx - r, cy - sk, cx - r, cy - o, cx + r, cy - o, cx + r, cy - sk},
        {cx + r, cy - sk, cx + r + a, cy - v, cx + 2 * r + a, cy - bk, cx + 2 * r, cy},
        {cx + 2 * r, cy, cx + 2 * r + a, cy + bk, cx + r + a, cy + v, cx + r, cy + sk},
        {cx + r, cy + sk, cx + r, cy + o, cx - r, cy + o, cx - r, cy + sk},
        {cx - r, cy + sk, cx - r - a, cy + v, cx - 2 * r - a, cy + bk, cx - 2 * r, cy},
        {cx - 2 * r, cy, cx - 2 * r - a, cy - bk, cx - r - a, cy - v, cx - r, cy - sk},
    });
}
