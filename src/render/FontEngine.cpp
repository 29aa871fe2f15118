#include "render/FontEngine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

namespace {

// A font file larger than this is read block by block without a buffer made
// to its size beforehand.
constexpr std::uintmax_t kLargestAnnouncedSize = 256u << 20;

// The bytes of every font file opened by any engine, read once and kept for
// the process: the engines of all threads open their faces from them, and a
// face closed to make room can be opened again without reading the file.
class FontFileStore
{
public:
    static FontFileStore& Get()
    {
        static FontFileStore store;
        return store;
    }

    // The file's bytes; null when it cannot be read or is empty.
    const std::vector<char>* Find(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_files.find(path);
        if (it != m_files.end())
            return it->second.get();
        auto bytes = std::make_unique<std::vector<char>>();
        if (!Read(path, *bytes))
            return nullptr;
        return (m_files[path] = std::move(bytes)).get();
    }

private:
    // Reads the file straight into the buffer when its size is known, so that
    // a font of megabytes is not copied again and again as the buffer grows;
    // whatever the size did not announce follows block by block.
    static bool Read(const std::string& path, std::vector<char>& bytes)
    {
        std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        if (!file)
            return false;
        std::error_code error;
        const std::uintmax_t announced = std::filesystem::file_size(path, error);
        if (!error && announced <= kLargestAnnouncedSize) {
            bytes.resize(static_cast<size_t>(announced));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        }
        char block[65536];
        size_t count = 0;
        while ((count = std::fread(block, 1, sizeof block, file)) > 0)
            bytes.insert(bytes.end(), block, block + count);
        const bool complete = !std::ferror(file) && !bytes.empty();
        std::fclose(file);
        return complete;
    }

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<std::vector<char>>> m_files;
};

// The name under which the engine keeps a face open: the face index in front
// of the file name or registration key.
std::string FaceKey(const std::string& name, unsigned faceIndex)
{
    return std::to_string(faceIndex) + ":" + name;
}

// Names are file paths or registration keys: converted as file names are,
// so a font in a folder named with umlauts opens in any locale.
std::string ToEightBit(const wxString& name)
{
    const wxCharBuffer converted = name.fn_str();
    return converted.data() ? std::string(converted.data()) : std::string();
}

}

FontEngine::FontEngine()
{
    Restart();
    if (FT_Init_FreeType(&m_library))
        m_library = nullptr;
}

void FontEngine::Restart()
{
    m_cache.reset();
    m_engine = std::make_unique<OutlineEngine>(kMaxFaces);
    m_engine->hinting(true);
    m_engine->flip_y(false);
    m_cache = std::make_unique<agg::font_cache_manager<OutlineEngine>>(*m_engine, kMaxCachedFonts);
    m_openFaces.clear();
    m_cachedFonts.clear();
    m_hasFace = false;
}

FontEngine::~FontEngine()
{
    if (m_library)
        FT_Done_FreeType(m_library);
}

FontEngine::Metrics FontEngine::FindMetrics(const std::string& key, const void* data, unsigned long dataSize,
                                            unsigned faceIndex)
{
    auto it = m_faceMetrics.find(key);
    if (it != m_faceMetrics.end())
        return it->second;
    Metrics metrics;
    FT_Face face = nullptr;
    if (m_library && !FT_New_Memory_Face(m_library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(dataSize),
                                         static_cast<FT_Long>(faceIndex), &face)) {
        if (face->units_per_EM) {
            metrics.ascender = static_cast<double>(face->ascender) / face->units_per_EM;
            metrics.descender = static_cast<double>(face->descender) / face->units_per_EM;
        }
        FT_Done_Face(face);
    }
    return m_faceMetrics[key] = metrics;
}

bool FontEngine::LoadFont(const wxString& name, unsigned faceIndex, unsigned long pixelSize, const void* data,
                          unsigned long dataSize)
{
    const std::string path = ToEightBit(name);
    if (!data || !dataSize) {
        const std::vector<char>* bytes = FontFileStore::Get().Find(path);
        data = bytes ? bytes->data() : nullptr;
        dataSize = bytes ? bytes->size() : 0;
    }
    // Without bytes only a face already open under the name can be found.
    const std::string key = FaceKey(path, faceIndex);
    const unsigned long size = std::clamp(pixelSize, 1UL, kMaxPixelSize);
    const std::string font = key + "@" + std::to_string(size);
    if ((!m_openFaces.count(key) && m_openFaces.size() >= kMaxFaces)
        || (!m_cachedFonts.count(font) && m_cachedFonts.size() >= kMaxCachedFonts))
        Restart();
    m_hasFace = m_engine->load_font(key.c_str(), faceIndex, agg::glyph_ren_outline, static_cast<const char*>(data),
                                    static_cast<long>(dataSize));
    if (!m_hasFace)
        return false;
    m_openFaces.insert(key);
    m_cachedFonts.insert(font);
    if (!m_engine->char_map(FT_ENCODING_UNICODE))
        m_engine->char_map(FT_ENCODING_MS_SYMBOL);
    m_fontId = m_fontIds.emplace(font, static_cast<std::uint32_t>(m_fontIds.size() + 1)).first->second;
    m_pixelSize = static_cast<double>(size);
    m_engine->height(m_pixelSize);
    m_engine->width(m_pixelSize);
    m_metrics = FindMetrics(key, data, dataSize, faceIndex);
    return true;
}

const FontEngine::Glyph* FontEngine::GetGlyph(unsigned code)
{
    if (!m_hasFace)
        return nullptr;
    const Glyph* glyph = code > 0xFFFF ? PrepareUncached(code) : m_cache->glyph(code);
    if (!glyph || glyph->glyph_index == 0 || glyph->data_type != agg::glyph_data_outline)
        return nullptr;
    m_cache->init_embedded_adaptors(glyph, 0.0, 0.0, 1.0);
    return glyph;
}

const FontEngine::Glyph* FontEngine::PrepareUncached(unsigned code)
{
    if (!m_engine->prepare_glyph(code))
        return nullptr;
    m_uncachedData.resize(m_engine->data_size());
    m_engine->write_glyph_to(m_uncachedData.data());
    m_uncached.glyph_index = m_engine->glyph_index();
    m_uncached.data = m_uncachedData.data();
    m_uncached.data_size = m_engine->data_size();
    m_uncached.data_type = m_engine->data_type();
    m_uncached.bounds = m_engine->bounds();
    m_uncached.advance_x = m_engine->advance_x();
    m_uncached.advance_y = m_engine->advance_y();
    return &m_uncached;
}

FontEngine* GetFontEngine()
{
    thread_local std::unique_ptr<FontEngine> engine;
    if (!engine)
        engine = std::make_unique<FontEngine>();
    return engine.get();
}

int GetEngineDPI()
{
    return 96;
}
