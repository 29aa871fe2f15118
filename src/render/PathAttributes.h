// The painting attributes of one path of a parsed SVG graphic, and the
// attribute record kept on the reader's stack while groups nest.
#pragma once

#include <agg_color_rgba.h>
#include <agg_trans_affine.h>

struct PathAttributes
{
    // Index in the vertex storage where the path begins.
    unsigned startIndex = 0;
    agg::rgba8 fillColour{0, 0, 0, 255};
    agg::rgba8 strokeColour{0, 0, 0, 255};
    bool fill = true;
    bool stroke = false;
    bool evenOdd = false;
    // 0 miter, 2 round, 3 bevel (AGG's line_join_e).
    int lineJoin = 0;
    // 0 butt, 1 square, 2 round (AGG's line_cap_e).
    int lineCap = 0;
    double miterLimit = 4.0;
    // In drawing units.
    double strokeWidth = 1.0;
    agg::trans_affine transform;
};
