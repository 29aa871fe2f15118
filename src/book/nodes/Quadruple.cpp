/*
 * Scales and reorders the four side values of a quadruple for zoom and for turned areas.
 */
#include "book/nodes/Quadruple.h"

#include <cmath>

namespace {

int Scale(int value, double factor)
{
    // Halves round away from zero: 3 × 0.5 gives 2, -3 × 0.5 gives -2.
    return static_cast<int>(std::lround(value * factor));
}

}

Quadruple ScaleQuadruple(const Quadruple& q, double factor)
{
    return {Scale(q.left, factor), Scale(q.top, factor), Scale(q.right, factor), Scale(q.bottom, factor)};
}

Quadruple SwapQuadrupleHalves(const Quadruple& q)
{
    return {q.right, q.bottom, q.left, q.top};
}

Quadruple RotateQuadrupleRight(const Quadruple& q)
{
    return {q.bottom, q.left, q.top, q.right};
}

Quadruple RotateQuadrupleLeft(const Quadruple& q)
{
    return {q.top, q.right, q.bottom, q.left};
}
