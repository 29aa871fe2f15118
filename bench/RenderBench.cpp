// The anti-aliased engine on an A4 page at 300 dpi (2480 × 3508 pixels):
// - a solid fill (clearing and a page-sized rectangle) against a plain memset
//   of the same buffer (target: within 10 times);
// - a photo drawn turned by 7 degrees with bilinear filtering, in megapixels
//   per second, beside `vips affine` with bilinear interpolation on the same
//   picture, matrix and output area (vips timed as a command, so with its
//   start and its reading and writing of uncompressed vips files; once with
//   its threads, once with one);
// - text in 12 pt DejaVu Sans with a warm glyph cache, in glyphs per second.
//
// Usage: RenderBench
#include "render/AGGContext.h"
#include "render/AGGRenderer.h"
#include "render/FontFamily.h"

#include "support/FontFixtures.h"
#include "support/RunTool.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"

#include <agg_trans_affine.h>

#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kPageWidth = 2480;
const int kPageHeight = 3508;
const int kPhotoWidth = 3000;
const int kPhotoHeight = 4200;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The best of five runs, so that a busy machine distorts less.
template <typename Run>
double BestOf(Run run, int runs = 5)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

void MeasureSolidFill(wxImage& page)
{
    unsigned char* data = page.GetData();
    const size_t bytes = static_cast<size_t>(kPageWidth) * kPageHeight * 3;
    int sink = 0;
    const double memsetSeconds = BestOf([&] {
        std::memset(data, ++sink & 0xFF, bytes);
        sink += data[bytes / 2];
    });
    AGGContext context(&page, wxRect(0, 0, kPageWidth, kPageHeight));
    const double clearSeconds = BestOf([&] { context.Clear(wxColour(250, 240, 230)); });
    context.SetFillColour(wxColour(30, 60, 90));
    const double rectangleSeconds = BestOf([&] { context.DrawRectangle(wxRect(0, 0, kPageWidth, kPageHeight)); });
    context.SetOpacity(50);
    const double halfSeconds = BestOf([&] { context.DrawRectangle(wxRect(0, 0, kPageWidth, kPageHeight)); });
    context.SetOpacity(100);

    std::printf("Solid fill of an A4 page at 300 dpi (%.1f MB):\n", bytes / 1e6);
    std::printf("  memset              %7.2f ms\n", memsetSeconds * 1e3);
    std::printf("  Clear               %7.2f ms  ratio %.2f (target <= 10)\n", clearSeconds * 1e3,
                clearSeconds / memsetSeconds);
    std::printf("  page rectangle      %7.2f ms  ratio %.2f (target <= 10)\n", rectangleSeconds * 1e3,
                rectangleSeconds / memsetSeconds);
    std::printf("  ... at 50 %% opacity %7.2f ms  ratio %.2f\n", halfSeconds * 1e3, halfSeconds / memsetSeconds);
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

bool WritePPM(const wxImage& image, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.GetWidth() << " " << image.GetHeight() << "\n255\n";
    out.write(reinterpret_cast<const char*>(image.GetData()),
              static_cast<std::streamsize>(image.GetWidth()) * image.GetHeight() * 3);
    return static_cast<bool>(out);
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

double MeasureVips(const std::string& input, const std::string& output, const agg::trans_affine& m)
{
    char matrix[200];
    std::snprintf(matrix, sizeof matrix, "%.10f %.10f %.10f %.10f", m.sx, m.shx, m.shy, m.sy);
    char area[100];
    std::snprintf(area, sizeof area, "0 0 %d %d", kPageWidth, kPageHeight);
    const std::vector<std::string> command = {"vips",   "affine",      input,  output,       matrix,
                                              "--interpolate", "bilinear", "--oarea", area, "--odx",
                                              std::to_string(m.tx), "--ody", std::to_string(m.ty)};
    bool ok = true;
    const double seconds = BestOf([&] { ok = ok && RunTool(command) == 0; }, 3);
    return ok ? seconds : -1.0;
}

void MeasurePhoto(wxImage& page, const std::string& folder)
{
    const wxImage photo = MakePhoto();
    const agg::trans_affine matrix = PhotoMatrix();
    AGGRenderer renderer(&page, wxRect(0, 0, kPageWidth, kPageHeight));
    renderer.GetMatrix() = matrix;
    const double ourSeconds = BestOf([&] { renderer.DrawImage(photo, nullptr, nullptr, 0, 0); }, 3);
    const double megapixels = static_cast<double>(kPageWidth) * kPageHeight / 1e6;
    std::printf("Photo %d x %d turned by 7 degrees, bilinear, onto the page (%.2f MP):\n", kPhotoWidth, kPhotoHeight,
                megapixels);
    std::printf("  AGGRenderer         %7.1f ms  %7.1f MP/s (one thread)\n", ourSeconds * 1e3, megapixels / ourSeconds);

    const std::string ppm = folder + "/photo.ppm";
    const std::string native = folder + "/photo.v";
    if (!WritePPM(photo, ppm) || RunTool({"vips", "copy", ppm, native}) != 0) {
        std::printf("  vips affine: cannot prepare the picture (is libvips-tools installed?)\n");
        return;
    }
    const double vipsSeconds = MeasureVips(native, folder + "/turned.v", matrix);
    ScopedEnvironmentVariable oneThread("VIPS_CONCURRENCY", std::string("1"));
    const double vipsOneSeconds = MeasureVips(native, folder + "/turned1.v", matrix);
    if (vipsSeconds < 0 || vipsOneSeconds < 0) {
        std::printf("  vips affine failed\n");
        return;
    }
    std::printf("  vips affine         %7.1f ms  %7.1f MP/s (its threads)  ratio %.2f\n", vipsSeconds * 1e3,
                megapixels / vipsSeconds, ourSeconds / vipsSeconds);
    std::printf("  vips affine         %7.1f ms  %7.1f MP/s (one thread)   ratio %.2f\n", vipsOneSeconds * 1e3,
                megapixels / vipsOneSeconds, ourSeconds / vipsOneSeconds);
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
    const double drawSeconds = BestOf(drawPage);
    int width = 0;
    const double measureSeconds = BestOf([&] {
        for (int i = 0; i < lines; ++i)
            context.GetTextExtent(line, &width, nullptr);
    });
    const double glyphs = static_cast<double>(lines) * line.length();
    std::printf("Text, 12 pt DejaVu Sans, warm cache, %.0f glyphs per page:\n", glyphs);
    std::printf("  drawing             %7.1f ms  %9.0f glyphs/s\n", drawSeconds * 1e3, glyphs / drawSeconds);
    std::printf("  measuring           %7.1f ms  %9.0f glyphs/s\n", measureSeconds * 1e3, glyphs / measureSeconds);
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    TempDir temp;
    wxImage page(kPageWidth, kPageHeight, false);
    MeasureSolidFill(page);
    MeasurePhoto(page, temp.GetPath().utf8_string());
    MeasureText(page);
    return 0;
}
