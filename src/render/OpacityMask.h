// The alpha mask behind the anti-aliased engine's pixels: the same opacity at
// every pixel. A coverage value c becomes (alpha × c + 255) >> 8; a span
// without coverage values gets the alpha itself. At full opacity the mask
// changes nothing, and the engine leaves it out.
#pragma once

#include <agg_basics.h>

#include <cstring>

class OpacityMask
{
public:
    typedef agg::int8u cover_type;
    enum cover_scale_e { cover_shift = 8, cover_none = 0, cover_full = 255 };

    explicit OpacityMask(unsigned char alpha) : m_alpha(alpha) {}

    cover_type pixel(int, int) const { return m_alpha; }
    cover_type combine_pixel(int, int, cover_type cover) const { return Combine(cover); }

    void fill_hspan(int, int, cover_type* covers, int count) const { std::memset(covers, m_alpha, count); }
    void fill_vspan(int, int, cover_type* covers, int count) const { std::memset(covers, m_alpha, count); }
    void combine_hspan(int, int, cover_type* covers, int count) const { CombineAll(covers, count); }
    void combine_vspan(int, int, cover_type* covers, int count) const { CombineAll(covers, count); }

private:
    cover_type Combine(cover_type cover) const
    {
        return static_cast<cover_type>((cover_full + cover * m_alpha) >> cover_shift);
    }
    void CombineAll(cover_type* covers, int count) const
    {
        for (int i = 0; i < count; ++i)
            covers[i] = Combine(covers[i]);
    }

    unsigned char m_alpha;
};
