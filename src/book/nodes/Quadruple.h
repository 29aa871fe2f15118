// Four values for the sides of an area: margins, snap margins and paddings,
// in layout units or, scaled, in device pixels.
#pragma once

struct Quadruple {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Quadruple& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Quadruple& other) const { return !(*this == other); }
};

// Each value times factor, rounded to the nearest integer.
Quadruple ScaleQuadruple(const Quadruple& q, double factor);
// The quadruple of an area turned by 180 degrees: (a, b, c, d) → (c, d, a, b).
Quadruple SwapQuadrupleHalves(const Quadruple& q);
// An area turned by a quarter turn: right (a, b, c, d) → (d, a, b, c),
// left (a, b, c, d) → (b, c, d, a).
Quadruple RotateQuadrupleRight(const Quadruple& q);
Quadruple RotateQuadrupleLeft(const Quadruple& q);
