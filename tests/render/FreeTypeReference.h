// FreeType used directly, as the reference that the font engine's glyphs
// and text drawing are checked against: hinted advances at a pixel size, the
// face's metrics and FreeType's own anti-aliased rendering of a glyph.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

class FreeTypeFace
{
public:
    FreeTypeFace(const std::string& path, long faceIndex, unsigned pixelSize)
    {
        if (FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, path.c_str(), faceIndex, &m_face) == 0)
            FT_Set_Pixel_Sizes(m_face, pixelSize, pixelSize);
        m_pixelSize = pixelSize;
    }
    ~FreeTypeFace()
    {
        if (m_face)
            FT_Done_Face(m_face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    bool IsOk() const { return m_face != nullptr; }
    bool HasGlyph(unsigned code) const { return FT_Get_Char_Index(m_face, code) != 0; }
    const char* StyleName() const { return m_face->style_name; }

    // The hinted horizontal advance in pixels, 0 for a character the face lacks.
    double Advance(unsigned code) const
    {
        if (!HasGlyph(code) || FT_Load_Char(m_face, code, FT_LOAD_DEFAULT))
            return 0.0;
        return m_face->glyph->advance.x / 64.0;
    }

    double Advance(const std::u32string& text) const
    {
        double sum = 0.0;
        for (char32_t c : text)
            sum += Advance(c);
        return sum;
    }

    double Ascender() const { return static_cast<double>(m_face->ascender) * m_pixelSize / m_face->units_per_EM; }
    double Descender() const
    {
        return static_cast<double>(m_face->descender) * m_pixelSize / m_face->units_per_EM;
    }

    // FreeType's own coverage of a glyph: width × height bytes with the
    // origin of the glyph at (left, top) pixels from the top-left.
    struct Bitmap
    {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<unsigned char> coverage;
    };
    Bitmap Render(unsigned code) const
    {
        Bitmap bitmap;
        if (FT_Load_Char(m_face, code, FT_LOAD_DEFAULT | FT_LOAD_RENDER))
            return bitmap;
        const FT_Bitmap& source = m_face->glyph->bitmap;
        bitmap.width = static_cast<int>(source.width);
        bitmap.height = static_cast<int>(source.rows);
        bitmap.left = m_face->glyph->bitmap_left;
        bitmap.top = m_face->glyph->bitmap_top;
        for (int y = 0; y < bitmap.height; ++y)
            bitmap.coverage.insert(bitmap.coverage.end(), source.buffer + y * source.pitch,
                                   source.buffer + y * source.pitch + bitmap.width);
        return bitmap;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    unsigned m_pixelSize = 0;
};
