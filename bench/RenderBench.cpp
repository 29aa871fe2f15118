// The anti-aliased engine on an A4 page at 300 dpi (2480 × 3508 pixels):
// - a solid fill (clearing and a page-sized rectangle) against a plain memset
//   of the same buffer (target: within 10 times);
// - a photo drawn turned by 7 degrees with bilinear filtering, in megapixels
//   per second, beside libvips' affine operation with bilinear interpolation
//   on the same picture, matrix and output area, timed as the project is
//   timed: in this process, from a picture in memory to a picture in memory,
//   without the command's start-up and file input and output (libvips is
//   opened at run time; once with its threads, once with one);
// - text in 12 pt DejaVu Sans with a warm glyph cache, in glyphs per second.
// Times are medians of paired, alternating runs (the text: of three runs).
//
// Usage: RenderBench
#include "render/AGGContext.h"
#include "render/AGGRenderer.h"
#include "render/FontFamily.h"

#include "support/FontFixtures.h"

#include "PairedRuns.h"

#include <agg_trans_affine.h>

#include <wx/font.h>
#include <wx/image.h>
#include <wx/init.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kPageWidth = 2480;
const int kPageHeight = 3508;
const int kPhotoWidth = 3000;
const int kPhotoHeight = 4200;
constexpr int kPairs = 5;

// The page filled by run against memset of the same buffer, paired; a
// target of 0 shows the ratio without a verdict.
bool CompareFill(const char* what, wxImage& page, const std::function<void()>& run, double target)
{
    unsigned char* data = page.GetData();
    const size_t bytes = static_cast<size_t>(kPageWidth) * kPageHeight * 3;
    int sink = 0;
    const bench::Paired result = bench::RunPaired(
        kPairs, [&] { return bench::Seconds(run); },
        [&] {
            return bench::Seconds([&] {
                std::memset(data, ++sink & 0xFF, bytes);
                sink += data[bytes / 2];
            });
        });
    std::printf("  %-22s %7.2f ms, memset %7.2f ms, ratio %.2f\n", what, result.ours * 1e3, result.theirs * 1e3,
                result.ratio);
    return target <= 0 || bench::Verdict(std::string("fill, ") + what, result.ratio, target);
}

bool MeasureSolidFill(wxImage& page)
{
    std::printf("Solid fill of an A4 page at 300 dpi (%.1f MB):\n", kPageWidth * kPageHeight * 3 / 1e6);
    AGGContext context(&page, wxRect(0, 0, kPageWidth, kPageHeight));
    const wxRect whole(0, 0, kPageWidth, kPageHeight);
    bool met = CompareFill("Clear", page, [&] { context.Clear(wxColour(250, 240, 230)); }, 10);
    context.SetFillColour(wxColour(30, 60, 90));
    met = CompareFill("page rectangle", page, [&] { context.DrawRectangle(whole); }, 10) && met;
    context.SetOpacity(50);
    CompareFill("... at 50 % opacity", page, [&] { context.DrawRectangle(whole); }, 0);
    context.SetOpacity(100);
    return met;
}

// A photo-like picture: smooth colour fields with fine texture.
wxImage MakePhoto()
{
    wxImage photo(kPhotoWidth, kPhotoHeight, false);
    unsigned char* p = photo.GetData();
    unsigned noise = 12345;
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            noise = noise * 1103515245 + 12345;
            const int grain = static_cast<int>((noise >> 16) & 15) - 8;
            *p++ = static_cast<unsigned char>(std::clamp(128 + 100 * std::sin(x * 0.002) + grain, 0.0, 255.0));
            *p++ = static_cast<unsigned char>(std::clamp(128 + 100 * std::cos(y * 0.0015) + grain, 0.0, 255.0));
            *p++ = static_cast<unsigned char>(std::clamp(128 + 90 * std::sin((x + y) * 0.001) + grain, 0.0, 255.0));
        }
    }
    return photo;
}

// The photo turned by 7 degrees about the page centre and scaled so that it
// covers the page.
agg::trans_affine PhotoMatrix()
{
    agg::trans_affine matrix = agg::trans_affine_translation(-kPhotoWidth / 2.0, -kPhotoHeight / 2.0);
    matrix *= agg::trans_affine_scaling(0.95);
    matrix *= agg::trans_affine_rotation(7 * M_PI / 180);
    matrix *= agg::trans_affine_translation(kPageWidth / 2.0, kPageHeight / 2.0);
    return matrix;
}

// libvips, opened at run time, with the few operations the comparison needs.
class Vips
{
public:
    Vips() : m_library(dlopen("libvips.so.42", RTLD_NOW | RTLD_LOCAL))
    {
        m_ok = m_library && Find(m_init, "vips_init") && Find(m_fromMemory, "vips_image_new_from_memory") &&
               Find(m_affine, "vips_affine") && Find(m_arrayInt, "vips_array_int_newv") &&
               Find(m_areaUnref, "vips_area_unref") && Find(m_toMemory, "vips_image_write_to_memory") &&
               Find(m_cacheSetMax, "vips_cache_set_max") && Find(m_concurrency, "vips_concurrency_set") &&
               Find(m_unref, "g_object_unref") && Find(m_free, "g_free") && m_init("RenderBench") == 0;
        if (m_ok)
            m_cacheSetMax(0); // every run computes afresh
    }
    bool IsOk() const { return m_ok; }
    // 0: as many as libvips likes.
    void SetThreads(int threads) { m_concurrency(threads); }

    // The photo turned into a new picture of the page's size in memory.
    bool Affine(const wxImage& photo, const agg::trans_affine& m)
    {
        void* in = m_fromMemory(photo.GetData(), size_t(photo.GetWidth()) * photo.GetHeight() * 3, photo.GetWidth(),
                                photo.GetHeight(), 3, 0 /* unsigned char */);
        if (!in)
            return false;
        void* area = m_arrayInt(4, 0, 0, kPageWidth, kPageHeight);
        void* out = nullptr;
        const int status = m_affine(in, &out, m.sx, m.shx, m.shy, m.sy, "oarea", area, "odx", m.tx, "ody", m.ty,
                                    static_cast<void*>(nullptr));
        size_t size = 0;
        void* pixels = status == 0 ? m_toMemory(out, &size) : nullptr;
        m_free(pixels);
        if (out)
            m_unref(out);
        m_areaUnref(area);
        m_unref(in);
        return pixels && size == size_t(kPageWidth) * kPageHeight * 3;
    }

private:
    template <typename Function>
    bool Find(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(dlsym(m_library, name));
        return function != nullptr;
    }

    void* m_library;
    bool m_ok = false;
    int (*m_init)(const char*) = nullptr;
    void* (*m_fromMemory)(const void*, size_t, int, int, int, int) = nullptr;
    int (*m_affine)(void*, void**, double, double, double, double, ...) = nullptr;
    void* (*m_arrayInt)(int, ...) = nullptr;
    void (*m_areaUnref)(void*) = nullptr;
    void* (*m_toMemory)(void*, size_t*) = nullptr;
    void (*m_cacheSetMax)(int) = nullptr;
    void (*m_concurrency)(int) = nullptr;
    void (*m_unref)(void*) = nullptr;
    void (*m_free)(void*) = nullptr;
};

void MeasurePhoto(wxImage& page)
{
    const wxImage photo = MakePhoto();
    const agg::trans_affine matrix = PhotoMatrix();
    AGGRenderer renderer(&page, wxRect(0, 0, kPageWidth, kPageHeight));
    renderer.GetMatrix() = matrix;
    const double megapixels = static_cast<double>(kPageWidth) * kPageHeight / 1e6;
    std::printf("Photo %d x %d turned by 7 degrees, bilinear, onto the page (%.2f MP):\n", kPhotoWidth, kPhotoHeight,
                megapixels);
    Vips vips;
    if (!vips.IsOk()) {
        std::printf("  libvips cannot be opened (is libvips42 installed?)\n");
        return;
    }
    for (int threads : {0, 1}) {
        vips.SetThreads(threads);
        const bench::Paired result = bench::RunPairedTimed(
            3,
            [&] {
                renderer.DrawImage(photo, nullptr, nullptr, 0, 0);
                return true;
            },
            [&] { return vips.Affine(photo, matrix); });
        if (result.failed) {
            std::printf("  vips affine failed\n");
            return;
        }
        std::printf("  AGGRenderer %6.1f ms %6.1f MP/s (one thread), vips affine %6.1f ms %6.1f MP/s (%s), ratio %.2f\n",
                    result.ours * 1e3, megapixels / result.ours, result.theirs * 1e3, megapixels / result.theirs,
                    threads == 1 ? "one thread" : "its threads", result.ratio);
    }
}

void MeasureText(wxImage& page)
{
    if (!RegisterFontFile(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, "Bench Sans", false, false)) {
        std::printf("Text: DejaVu Sans is missing\n");
        return;
    }
    AGGContext context(&page, wxRect(0, 0, kPageWidth, kPageHeight));
    context.SetFont("Bench Sans", 12, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    context.SetFillColour(wxColour(0, 0, 0));
    const wxString line = wxString::FromUTF8("Fotobuch 2024: Sommerurlaub an der Ostsee, Tag 3 – Strandkörbe & Möwen");
    const int lines = kPageHeight / 20;
    auto drawPage = [&] {
        for (int i = 0; i < lines; ++i)
            context.DrawText(wxPoint(10, 20 * i), line);
    };
    drawPage();  // warms the glyph cache
    const double drawSeconds =
        bench::Median({bench::Seconds(drawPage), bench::Seconds(drawPage), bench::Seconds(drawPage)});
    int width = 0;
    auto measure = [&] {
        for (int i = 0; i < lines; ++i)
            context.GetTextExtent(line, &width, nullptr);
    };
    const double measureSeconds =
        bench::Median({bench::Seconds(measure), bench::Seconds(measure), bench::Seconds(measure)});
    const double glyphs = static_cast<double>(lines) * line.length();
    std::printf("Text, 12 pt DejaVu Sans, warm cache, %.0f glyphs per page:\n", glyphs);
    std::printf("  drawing             %7.1f ms  %9.0f glyphs/s\n", drawSeconds * 1e3, glyphs / drawSeconds);
    std::printf("  measuring           %7.1f ms  %9.0f glyphs/s\n", measureSeconds * 1e3, glyphs / measureSeconds);
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    wxImage page(kPageWidth, kPageHeight, false);
    const bool met = MeasureSolidFill(page);
    MeasurePhoto(page);
    MeasureText(page);
    return met ? 0 : 1;
}
