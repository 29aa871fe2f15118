// Last stage before an AGG rasteriser: keeps every coordinate finite and
// within a range where AGG's integer conversion after clipping cannot
// overflow. Broken input (a NaN, a huge scale) then draws something wrong at
// worst, never runs away.
#pragma once

#include <agg_basics.h>
#include <agg_trans_affine.h>

#include <algorithm>
#include <cmath>

// Device coordinates beyond this many pixels are clamped: nothing sensible is
// that large, and flattening it would take unbounded time.
const double kMaxDeviceCoordinate = 1e7;

template <class Source>
class ClampedSource
{
public:
    explicit ClampedSource(Source& source) : m_source(source) {}

    void rewind(unsigned id) { m_source.rewind(id); }
    unsigned vertex(double* x, double* y)
    {
        const unsigned command = m_source.vertex(x, y);
        // Commands without a vertex carry no coordinates; they get zeros
        // rather than whatever the caller's variables held.
        *x = agg::is_vertex(command) ? Clamp(*x) : 0.0;
        *y = agg::is_vertex(command) ? Clamp(*y) : 0.0;
        return command;
    }

private:
    static double Clamp(double v)
    {
        if (std::isnan(v))
            return 0.0;
        return std::clamp(v, -kMaxDeviceCoordinate, kMaxDeviceCoordinate);
    }

    Source& m_source;
};

inline bool IsFinite(const agg::trans_affine& m)
{
    return std::isfinite(m.sx) && std::isfinite(m.shy) && std::isfinite(m.shx) && std::isfinite(m.sy) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}
