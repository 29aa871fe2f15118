// A plain six-number matrix: (x, y) maps to (a·x + b·y + tx, c·x + d·y + ty).
// Every operation composes its transformation in front of the record (it acts
// on a point first), as the drawing contexts' matrix operations do.
#pragma once

#include <wx/gdicmn.h>

class AffineTransformation
{
public:
    AffineTransformation() = default;
    AffineTransformation(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty)
    {
    }

    AffineTransformation& Translate(double dx, double dy);
    AffineTransformation& Rotate(double radians);
    AffineTransformation& Scale(double sx, double sy);
    // The shear x' = x + kx·y, y' = ky·x + y applied first.
    AffineTransformation& Skew(double kx, double ky);
    // this = this ∘ m: m acts on a point first.
    AffineTransformation& Multiply(const AffineTransformation& m);

    wxRealPoint Apply(const wxRealPoint& p) const;

    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;
};
