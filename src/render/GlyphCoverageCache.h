// Glyphs as the rasteriser covered them at one exact device placement. Text
// that stays where it was between two frames (every text box a drag does not
// move) is blended again from its stored coverage instead of being
// rasterised anew; the same placement always gives the same coverage, so the
// pixels come out the same as without the cache.
//
// The cache belongs to one thread's font engine. It holds at most
// kMaxBytes of coverage and forgets everything when more would be needed;
// glyphs taller than kMaxGlyphHeight (print resolutions) are not stored.
#pragma once

#include <agg_basics.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class GlyphCoverageCache
{
public:
    // Everything the coverage of one glyph depends on: the font and glyph,
    // the glyph's matrix into the device, the clip box and the drawing area.
    struct Key
    {
        std::uint32_t font = 0;
        std::uint32_t code = 0;
        double matrix[6] = {};
        double clip[4] = {};
        std::int32_t clipOn = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t unused = 0; // no padding bytes: keys compare and hash as bytes
    };

    struct Span
    {
        int x;
        int y;
        int length;
        std::size_t covers; // index of the span's first cover
    };

    struct Coverage
    {
        std::vector<Span> spans;
        std::vector<agg::int8u> covers;
    };

    static constexpr std::size_t kMaxBytes = 16u << 20;
    static constexpr int kMaxGlyphHeight = 160;

    // The stored coverage of key; null when none.
    const Coverage* Find(const Key& key) const;
    // Stores coverage under key (the cache may first forget everything).
    const Coverage& Add(const Key& key, Coverage coverage);
    std::size_t GetSize() const { return m_entries.size(); }

    // Takes the spans of a rasteriser's sweep (agg::render_scanlines).
    class Recorder
    {
    public:
        explicit Recorder(Coverage& coverage) : m_coverage(coverage) {}
        void prepare() {}
        template <class Scanline>
        void render(const Scanline& scanline)
        {
            typename Scanline::const_iterator span = scanline.begin();
            for (unsigned n = scanline.num_spans(); n; --n, ++span) {
                // The unpacked scanline gives every span its own covers.
                m_coverage.spans.push_back({span->x, scanline.y(), span->len, m_coverage.covers.size()});
                m_coverage.covers.insert(m_coverage.covers.end(), span->covers, span->covers + span->len);
            }
        }

    private:
        Coverage& m_coverage;
    };

    // Blends coverage onto an AGG base renderer in colour.
    template <class Base, class Colour>
    static void Blend(const Coverage& coverage, Base& base, const Colour& colour)
    {
        for (const Span& span : coverage.spans)
            base.blend_solid_hspan(span.x, span.y, span.length, colour, &coverage.covers[span.covers]);
    }

private:
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };
    struct KeyEqual
    {
        bool operator()(const Key& a, const Key& b) const;
    };

    std::unordered_map<Key, Coverage, KeyHash, KeyEqual> m_entries;
    std::size_t m_bytes = 0;
};
