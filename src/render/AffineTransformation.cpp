/*
 * Implements the matrix operations declared in the header, each changing the record in place and
 * returning it so calls can be chained. Rotate and Skew build a small matrix and pass it to
 * Multiply; Translate and Scale write their effect straight into the six numbers.
 */
#include "render/AffineTransformation.h"

#include <cmath>

AffineTransformation& AffineTransformation::Translate(double dx, double dy)
{
    // The offset is pushed through the linear part, so it moves the point before the existing
    // matrix acts on it.
    tx += a * dx + b * dy;
    ty += c * dx + d * dy;
    return *this;
}

AffineTransformation& AffineTransformation::Rotate(double radians)
{
    const double s = std::sin(radians);
    const double k = std::cos(radians);
    return Multiply(AffineTransformation(k, s, -s, k, 0, 0));
}

AffineTransformation& AffineTransformation::Scale(double sx, double sy)
{
    // a and c multiply x, b and d multiply y: the scale acts before the rest of the matrix.
    a *= sx;
    c *= sx;
    b *= sy;
    d *= sy;
    return *this;
}

AffineTransformation& AffineTransformation::Skew(double kx, double ky)
{
    return Multiply(AffineTransformation(1, kx, ky, 1, 0, 0));
}

AffineTransformation& AffineTransformation::Multiply(const AffineTransformation& m)
{
    // The old values are copied first because each new entry reads entries that the lines above it
    // have already overwritten.
    const AffineTransformation t = *this;
    a = t.a * m.a + t.b * m.c;
    b = t.a * m.b + t.b * m.d;
    c = t.c * m.a + t.d * m.c;
    d = t.c * m.b + t.d * m.d;
    tx = t.a * m.tx + t.b * m.ty + t.tx;
    ty = t.c * m.tx + t.d * m.ty + t.ty;
    return *this;
}

wxRealPoint AffineTransformation::Apply(const wxRealPoint& p) const
{
    return wxRealPoint(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty);
}
