// Reads an SVG transform list ("matrix", "translate", "rotate", "scale",
// "skewX", "skewY") into a matrix. Each transform is put in front of the
// matrix, so the rightmost one of the list acts first on a point. Throws
// agg::svg::exception on a wrong argument count or a missing parenthesis.
#pragma once

#include <agg_trans_affine.h>

void ApplySVGTransform(const char* text, agg::trans_affine& transform);
