// The glyph source of anti-aliased text: AGG's FreeType font engine, making
// glyph outlines at the current face and pixel size, with its glyph cache.
//
// Every thread has an engine of its own (GetFontEngine): its current face and
// size, its open faces and its cached glyphs belong to that thread, so the
// thumbnail worker can measure and draw text while the GUI thread does. The
// current font of a thread is whatever the last successful LoadFont on that
// thread selected, for every anti-aliased context drawing on it.
//
// Faces are kept open by file (or registration key) and face index together,
// so the styles of one collection file stay apart; at most kMaxFaces at a
// time, and glyphs are cached for at most kMaxCachedFonts faces and sizes.
// Beyond either limit all faces and glyphs are dropped and opened again as
// needed. A glyph whose index is 0 (the font's ".notdef" box for a character
// it lacks) counts as missing.
#pragma once

#include <agg_font_cache_manager.h>
#include <agg_font_freetype.h>

#include "render/GlyphCoverageCache.h"

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FontEngine
{
public:
    using Glyph = agg::glyph_cache;
    using OutlineEngine = agg::font_engine_freetype_int32;
    using PathAdaptor = OutlineEngine::path_adaptor_type;

    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // Makes a face current at pixelSize (clamped to 1..kMaxPixelSize). The
    // face comes from data when data and dataSize are both given, else from
    // the file called name; false (and no current face) when it cannot be
    // opened.
    bool LoadFont(const wxString& name, unsigned faceIndex, unsigned long pixelSize, const void* data,
                  unsigned long dataSize);
    bool HasFont() const { return m_hasFace; }

    // The glyph of a character in the current face and size, its outline
    // ready in GetPath() at (0, 0), y pointing up; null when the face has no
    // glyph for it or no face is current.
    const Glyph* GetGlyph(unsigned code);
    PathAdaptor& GetPath() { return m_cache->path_adaptor(); }

    // Of the current face at its size, in pixels: the face's ascender and
    // descender (negative) in font units times the pixel size over the
    // face's units per em; 0 without a face.
    double GetAscender() const { return m_hasFace ? m_metrics.ascender * m_pixelSize : 0.0; }
    double GetDescender() const { return m_hasFace ? m_metrics.descender * m_pixelSize : 0.0; }
    double GetLineHeight() const { return GetAscender() - GetDescender(); }

    // A number naming the current face and pixel size on this thread: the
    // same number means the same glyph outlines.
    std::uint32_t GetFontId() const { return m_fontId; }
    // This thread's rendered glyphs, keyed by GetFontId and placement.
    GlyphCoverageCache& GetCoverageCache() { return m_coverage; }

    static constexpr unsigned kMaxFaces = 100;
    static constexpr unsigned kMaxCachedFonts = 100;
    static constexpr unsigned long kMaxPixelSize = 16384;

private:
    // Ascender and descender of a face per unit of pixel size.
    struct Metrics
    {
        double ascender = 0.0;
        double descender = 0.0;
    };

    // The metrics of a face, read once per face from its bytes.
    Metrics FindMetrics(const std::string& key, const void* data, unsigned long dataSize, unsigned faceIndex);
    // Codes beyond 16 bits would share slots in AGG's glyph cache; they are
    // prepared afresh each time instead.
    const Glyph* PrepareUncached(unsigned code);
    // A new AGG engine and glyph cache without open faces. AGG's own ways of
    // closing its oldest face when it has kMaxFaces open, and of dropping its
    // oldest cached font when it holds kMaxCachedFonts, move their tables
    // with an overlapping memcpy; the engine starts afresh before either and
    // opens faces again from their bytes.
    void Restart();

    std::unique_ptr<OutlineEngine> m_engine;
    std::unique_ptr<agg::font_cache_manager<OutlineEngine>> m_cache;
    std::set<std::string> m_openFaces;
    // Every face and pixel size loaded since the last restart: each may have
    // a cached font of its own.
    std::set<std::string> m_cachedFonts;
    bool m_hasFace = false;
    double m_pixelSize = 0.0;
    Metrics m_metrics;
    std::map<std::string, Metrics> m_faceMetrics;
    FT_Library m_library = nullptr;
    Glyph m_uncached{};
    std::vector<agg::int8u> m_uncachedData;
    std::map<std::string, std::uint32_t> m_fontIds;
    std::uint32_t m_fontId = 0;
    GlyphCoverageCache m_coverage;
};

// The calling thread's engine, created on its first use and destroyed when
// the thread ends.
FontEngine* GetFontEngine();

// The resolution at which point sizes become the engine's pixel sizes.
int GetEngineDPI();
