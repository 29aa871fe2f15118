// The blender of the anti-aliased engine's pixels, non-premultiplied: with a = (alpha × (cover + 1)) >> 8, every channel p
// moves to p + floor((colour − p) × a / 256); full alpha at full cover copies
// the colour (the pixel format does that before asking the blender). AGG's
// own blender rounds differently, and pages must not change with the library
// build.
#pragma once

#include <agg_color_rgba.h>
#include <agg_pixfmt_rgb.h>
#include <agg_rendering_buffer.h>

template <class Order>
struct RGBBlenderOf
{
    typedef agg::rgba8 color_type;
    typedef Order order_type;
    typedef color_type::value_type value_type;
    typedef color_type::calc_type calc_type;
    typedef color_type::long_type long_type;

    static AGG_INLINE void blend_pix(value_type* p, value_type r, value_type g, value_type b, value_type alpha,
                                     agg::cover_type cover)
    {
        blend_pix(p, r, g, b, static_cast<value_type>((alpha * (cover + 1u)) >> 8));
    }

    static AGG_INLINE void blend_pix(value_type* p, value_type r, value_type g, value_type b, value_type alpha)
    {
        p[order_type::R] = Blend(p[order_type::R], r, alpha);
        p[order_type::G] = Blend(p[order_type::G], g, alpha);
        p[order_type::B] = Blend(p[order_type::B], b, alpha);
    }

    // p + floor((colour − p) × a / 256); the shift of a negative product
    // rounds toward minus infinity.
    static AGG_INLINE value_type Blend(value_type p, value_type colour, unsigned a)
    {
        const int difference = (static_cast<int>(colour) - static_cast<int>(p)) * static_cast<int>(a);
        return static_cast<value_type>(p + (difference >> 8));
    }
};

typedef RGBBlenderOf<agg::order_rgb> RGBBlender;

// Pictures: red, green, blue, three bytes a pixel.
typedef agg::pixfmt_alpha_blend_rgb<RGBBlender, agg::rendering_buffer, 3> RGBPixelFormat;

// The display's pixels (Cairo's 32-bit pixels without alpha): one word a
// pixel, blue in the lowest byte and the highest unused, whatever the
// machine's byte order.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
typedef agg::pixfmt_alpha_blend_rgb<RGBBlenderOf<agg::order_rgb>, agg::rendering_buffer, 4, 1> DisplayPixelFormat;
#else
typedef agg::pixfmt_alpha_blend_rgb<RGBBlenderOf<agg::order_bgr>, agg::rendering_buffer, 4, 0> DisplayPixelFormat;
#endif
