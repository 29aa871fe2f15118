#include "editor/decorators/Guideline.h"

bool Guideline::Matches(int value) const
{
    // In 64 bits, so that no position or tolerance overflows.
    const long long v = value, p = position, t = tolerance;
    return v == p || (p < v && v - t <= p) || (v < p && v + t >= p);
}
