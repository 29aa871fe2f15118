// Draws the demo tenant's clip art and frame shapes with the program's SVG
// renderer and with librsvg's rsvg-convert at the same size, and compares the
// pictures.
#include "SVGTestSupport.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "render/SVGColours.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs rsvg-convert on svgPath at width × height (white background when
// asked) and reads the PNG it writes to its standard output.
wxImage RenderWithRsvg(const wxString& svgPath, int width, int height, bool whiteBackground)
{
    // The check keeps repeated calls from registering the PNG handler again; decoding the stream
    // at the end needs it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // The exact pixel size is passed so that the PNG lines up pixel for pixel with the buffer it
    // is compared to.
    std::vector<std::string> argv = {"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height)};
    if (whiteBackground) {
        argv.push_back("-b");
        argv.push_back("white");
    }
    argv.push_back(svgPath.utf8_string());
    std::string png;
    // A non-zero exit status yields an empty wxImage, which every caller checks with IsOk() before
    // use.
    if (RunTool(argv, {}, &png) != 0)
        return wxImage();
    wxMemoryInputStream stream(png.data(), png.size());
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

std::string ReadFile(const wxString& path)
{
    // A file that cannot be opened gives an empty string rather than an error.
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(file.Length());
    file.Read(&bytes[0], bytes.size());
    return bytes;
}

// Mean absolute difference over every pixel and channel, 0 to 255.
double MeanDifference(const unsigned char* a, const unsigned char* b, size_t count)
{
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / count;
}

// Share of values that differ by more than a quarter of the range.
double ShareOfLargeDifferences(const unsigned char* a, const unsigned char* b, size_t count)
{
    size_t large = 0;
    for (size_t i = 0; i < count; ++i)
        large += std::abs(int(a[i]) - int(b[i])) > 64;
    return double(large) / count;
}

// Paths are relative to the source tree and resolved through SourcePath.
const char* kDemoFiles[] = {
    "data/demo/graphics/sonne.svg",        "data/demo/graphics/herz.svg",
    "data/demo/graphics/ballon.svg",       "data/demo/shapes/welle.svg",
    "data/demo/shapes/rahmen-gold.svg",    "data/demo/shapes/rahmen-gold-innen.svg",
    "data/demo/shapes/rahmen-linie.svg",   "data/demo/shapes/rahmen-linie-innen.svg",
};

// Drawn at twice the viewBox size, as on a zoomed page.
const double kScale = 2.0;

}

TEST(SVGReferenceTest, DemoGraphicsMatchLibrsvg)
{
    for (const char* file : kDemoFiles) {
        const wxString path = SourcePath(file);
        const std::string bytes = ReadFile(path);
        auto graphic = Load(bytes);
        ASSERT_TRUE(graphic) << file;
        // The pixel size is the graphic's bounds times kScale, rounded; bounds from 0 to 120 give
        // 240 pixels.
        const int width = std::lround((graphic->GetX2() - graphic->GetX1()) * kScale);
        const int height = std::lround((graphic->GetY2() - graphic->GetY1()) * kScale);

        // A white RGB canvas matches rsvg-convert's white background, so uncovered pixels compare
        // equal.
        Canvas ours(width, height, 3, 255);
        graphic->RenderOwnColours(ours.pixels.data(), width, height, wxRect(0, 0, width, height), agg::trans_affine(),
                                  1.0);
        const wxImage reference = RenderWithRsvg(path, width, height, true);
        ASSERT_TRUE(reference.IsOk()) << "rsvg-convert failed on " << file;
        // Both buffers are compared as raw bytes, three per pixel in rows, so any size mismatch
        // must stop the test first.
        ASSERT_EQ(reference.GetSize(), wxSize(width, height)) << file;

        const size_t count = ours.pixels.size();
        const double mean = MeanDifference(ours.pixels.data(), reference.GetData(), count);
        const double large = ShareOfLargeDifferences(ours.pixels.data(), reference.GetData(), count);
        // The limits are a mean below 0.5 of 255, and fewer than one value in a thousand off by
        // more than 64; 240 × 240 × 3 = 172800 values allow up to 172.
        EXPECT_LT(mean, 0.5) << file;
        EXPECT_LT(large, 0.001) << file;
        if (mean >= 0.5 || large >= 0.001) {
            // Kept beside the test binary for a look at the difference.
            const wxString name = wxFileName(path).GetName();
            // With static data set to true, the wxImage wraps the canvas bytes without taking them
            // over; the canvas outlives the SaveFile call.
            wxImage(width, height, ours.pixels.data(), true).SaveFile(BinaryPath("tests/render/" + name + "-ours.png"));
            reference.SaveFile(BinaryPath("tests/render/" + name + "-rsvg.png"));
        }
    }
}

TEST(SVGReferenceTest, ShapeMasksMatchLibrsvgCoverage)
{
    for (const char* file : {"data/demo/shapes/welle.svg", "data/demo/shapes/rahmen-gold-innen.svg"}) {
        const wxString path = SourcePath(file);
        auto graphic = Load(ReadFile(path));
        ASSERT_TRUE(graphic) << file;
        const int width = 300;
        const int height = 225;
        // The mask starts at 0, so only covered pixels gain value.
        Canvas mask(width, height, 1, 0);
        graphic->RenderMask(mask.pixels.data(), width, height, wxRect(0, 0, width, height), agg::trans_affine());
        // Without a background the PNG keeps its alpha channel, which holds coverage one byte per
        // pixel, the same layout as the mask.
        const wxImage reference = RenderWithRsvg(path, width, height, false);
        ASSERT_TRUE(reference.IsOk() && reference.HasAlpha()) << file;
        EXPECT_LT(MeanDifference(mask.pixels.data(), reference.GetAlpha(), mask.pixels.size()), 1.0) << file;
    }
}

TEST(SVGReferenceTest, ColourKeywordsMatchLibrsvg)
{
    // One 4 × 4 square per keyword in a row; the centre pixels are compared.
    const size_t count = SVGColourCount() - 1;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(count * 4) +
                      "\" height=\"4\">";
    for (size_t i = 0; i < count; ++i) {
        svg += "<rect x=\"" + std::to_string(i * 4) + "\" width=\"4\" height=\"4\" fill=\"" + SVGColourName(i) +
               "\"/>";
    }
    svg += "</svg>";
    TempDir dir;
    const wxString path = dir.Path("colours.svg");
    // The temporary wxFFile is closed at the end of this statement, so the file is complete before
    // rsvg-convert reads it.
    wxFFile(path, "wb").Write(svg.data(), svg.size());
    const wxImage reference = RenderWithRsvg(path, count * 4, 4, true);
    ASSERT_TRUE(reference.IsOk());
    for (size_t i = 0; i < count; ++i) {
        agg::rgba8 colour;
        ASSERT_TRUE(FindSVGColour(SVGColourName(i), colour));
        // Column 2 of each 4-pixel square, on row 2, stays clear of the edges; keyword 3 covers
        // columns 12 to 15 and is sampled at 14.
        const int x = i * 4 + 2;
        EXPECT_EQ(reference.GetRed(x, 2), colour.r) << SVGColourName(i);
        EXPECT_EQ(reference.GetGreen(x, 2), colour.g) << SVGColourName(i);
        EXPECT_EQ(reference.GetBlue(x, 2), colour.b) << SVGColourName(i);
    }
    // The table holds one more entry than the keywords drawn, and that extra last entry is checked
    // by name here.
    EXPECT_STREQ(SVGColourName(count), "zzzzzzzzzzz");
    EXPECT_EQ(count, 147u);
}
