// A half-transparent PNG drawn through every kind of shape and every colour
// effect by both drawing contexts, against ImageMagick's composition of the
// same file: the effect applied, the picture's alpha multiplied by the
// shape's mask (ImageMagick draws the polygon, rsvg-convert the SVG), over
// white. Away from the shape's edges the pixels agree within a few levels.
#include "render/AGGContext.h"
#include "render/AGGPathRenderer.h"
#include "render/AGGSVGBorderShape.h"
#include "render/AGGSVGShape.h"
#include "render/ColorEffect.h"
#include "render/ContrastTransformation.h"
#include "render/DCContext.h"
#include "render/FileImageProxy.h"
#include "render/GammaTransformation.h"
#include "render/GrayscaleTransformation.h"
#include "render/LoadSVG.h"
#include "render/RealPointList.h"
#include "render/SepiaTransformation.h"

#include "PictureChecks.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const wxSize kSize(80, 60);
// Where the picture is drawn on the white ground.
const wxRect kFrame(10, 10, 80, 60);
// How far a compared pixel keeps from the mask's edges and the frame's.
const int kMargin = 3;
const int kLevels = 5;

// Smooth colours under an alpha rising from 100 at the left to 179.
wxImage HalfTransparentPicture()
{
    wxImage picture(kSize.x, kSize.y, false);
    picture.SetAlpha();
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            picture.SetRGB(x, y, 40 + 2 * x, 60 + 2 * y, 200 - x);
            picture.SetAlpha(x, y, 100 + x);
        }
    }
    return picture;
}

// A diamond, an octagon and a square ring in a 100 × 100 view box, which the
// program and rsvg-convert alike stretch onto the frame.
const char kDiamond[] = "M50,0 L100,50 L50,100 L0,50 Z";
const char kOctagon[] = "M30,0 L70,0 L100,30 L100,70 L70,100 L30,100 L0,70 L0,30 Z";
const char kRing[] = "M0,0 L100,0 L100,100 L0,100 Z M10,10 L10,90 L90,90 L90,10 Z";

std::string SvgDocument(const char* path)
{
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" "
                       "preserveAspectRatio=\"none\" width=\"100\" height=\"100\">"
                       "<path fill=\"black\" d=\"") +
           path + "\"/></svg>";
}

std::unique_ptr<AGGPathRenderer> LoadGraphic(const char* path)
{
    const std::string svg = SvgDocument(path);
    return std::unique_ptr<AGGPathRenderer>(LoadSVG(svg.data(), static_cast<int>(svg.size())));
}

class TransparentPictureGuiTest : public PictureFileFixture
{
protected:
    void SetUp() override
    {
        PictureFileFixture::SetUp();
        RegisterBuiltinObjects();
        m_picture = m_dir.Path("picture.png");
        ASSERT_TRUE(PictureFixtures::SavePng(HalfTransparentPicture(), m_picture));
    }

    // The polygon's mask: ImageMagick fills the shape's outline in white on
    // transparent.
    wxString PolygonMask(const Shape& shape)
    {
        std::unique_ptr<RealPointList> outline(shape.CreateRealOutline(wxRect(kSize)));
        wxString points;
        for (RealPointList::compatibility_iterator node = outline->GetFirst(); node; node = node->GetNext())
            points += wxString::FromCDouble(node->GetData()->x, 3) + "," + wxString::FromCDouble(node->GetData()->y, 3) + " ";
        const wxString mask = m_dir.Path(shape.GetName() + "-mask.png");
        EXPECT_EQ(PictureFixtures::Run({"convert", "-size", wxString::Format("%dx%d", kSize.x, kSize.y), "xc:none",
                                        "-fill", "white", "-draw", "polygon " + points, mask}),
                  0);
        return mask;
    }

    // The SVG's mask, drawn by rsvg-convert at the picture's size.
    wxString SvgMask(const char* path, const wxString& name)
    {
        const wxString svg = m_dir.Path(name + ".svg");
        EXPECT_TRUE(PictureFixtures::WriteBytes(svg, SvgDocument(path)));
        const wxString mask = m_dir.Path(name + "-mask.png");
        EXPECT_EQ(PictureFixtures::Run({"rsvg-convert", "-w", wxString::Format("%d", kSize.x), "-h",
                                        wxString::Format("%d", kSize.y), "-o", mask, svg}),
                  0);
        return mask;
    }

    // ImageMagick's picture: the effect, then the alpha times the mask's
    // alpha, over white.
    wxImage Reference(const std::vector<wxString>& effect, const wxString& mask)
    {
        std::vector<wxString> command{"convert", m_picture};
        command.insert(command.end(), effect.begin(), effect.end());
        const wxString reference = m_dir.Path("reference.png");
        for (const wxString& step : {mask, wxString("-compose"), wxString("DstIn"), wxString("-composite"),
                                     wxString("-background"), wxString("white"), wxString("-alpha"),
                                     wxString("remove"), wxString("-alpha"), wxString("off"), reference})
            command.push_back(step);
        EXPECT_EQ(PictureFixtures::Run(command), 0);
        return wxImage(reference, wxBITMAP_TYPE_PNG);
    }

    // A holder over the file with shape and effect, drawn into the frame of a
    // white 100 × 80 ground by one of the contexts.
    wxImage Draw(Shape* shape, ColorEffect* effect, bool antiAliased)
    {
        ImageHolder holder;
        holder.SetProxy(new RotatedImageProxy(new FileImageProxy(m_picture, m_picture, wxBITMAP_TYPE_PNG)));
        holder.SetShape(shape);
        holder.SetColorEffect(effect);
        if (antiAliased) {
            wxImage ground = Canvas(100, 80);
            AGGContext ctx(&ground, wxRect(0, 0, 100, 80));
            holder.Draw(ctx, kFrame);
            return ground;
        }
        wxBitmap bitmap(100, 80, 24);
        {
            wxMemoryDC dc(bitmap);
            DCContext ctx(&dc);
            ctx.Clear(*wxWHITE);
            holder.Draw(ctx, kFrame);
        }
        return bitmap.ConvertToImage();
    }

    // The largest difference of a channel between the drawn frame and the
    // reference, over the pixels whose neighbourhood the mask covers wholly
    // or not at all.
    static int LargestDifference(const wxImage& drawn, const wxImage& reference, const wxImage& mask)
    {
        int largest = 0;
        for (int y = kMargin; y < kSize.y - kMargin; ++y) {
            for (int x = kMargin; x < kSize.x - kMargin; ++x) {
                if (!Uniform(mask, x, y))
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const int a = drawn.GetData()[3 * ((y + kFrame.y) * drawn.GetWidth() + x + kFrame.x) + c];
                    const int b = reference.GetData()[3 * (y * kSize.x + x) + c];
                    largest = std::max(largest, std::abs(a - b));
                }
            }
        }
        return largest;
    }

    static bool Uniform(const wxImage& mask, int x, int y)
    {
        const unsigned char first = mask.GetAlpha(x, y);
        if (first != 0 && first != 255)
            return false;
        for (int dy = -kMargin; dy <= kMargin; ++dy) {
            for (int dx = -kMargin; dx <= kMargin; ++dx) {
                if (mask.GetAlpha(x + dx, y + dy) != first)
                    return false;
            }
        }
        return true;
    }

    wxString m_picture;
};

struct EffectCase
{
    const char* name;
    std::function<ColorEffect*()> make;
    std::vector<wxString> magick;
};

ColorEffect* EffectOf(ColorTransformation* transformation)
{
    auto* effect = new ColorEffect;
    effect->AddTransformation(transformation);
    return effect;
}

const std::vector<EffectCase>& Effects()
{
    static const std::vector<EffectCase> effects = {
        {"none", [] { return nullptr; }, {}},
        {"grayscale", [] { return EffectOf(new GrayscaleTransformation); },
         {"-color-matrix", "0.299 0.587 0.114 0.299 0.587 0.114 0.299 0.587 0.114"}},
        {"sepia", [] { return EffectOf(new SepiaTransformation); },
         {"-color-matrix", "0.393 0.769 0.189 0.349 0.686 0.168 0.272 0.534 0.131"}},
        {"brightness", [] { return EffectOf(new GammaTransformation(0.5)); },
         {"-channel", "RGB", "-evaluate", "Pow", "0.5", "+channel"}},
        {"contrast", [] { return EffectOf(new ContrastTransformation(0.2)); },
         {"-channel", "RGB", "-level", "20%,80%", "+channel"}},
    };
    return effects;
}

}

TEST_F(TransparentPictureGuiTest, ShapesAndEffectsKeepThePicturesOwnAlpha)
{
    const std::unique_ptr<AGGPathRenderer> diamond = LoadGraphic(kDiamond);
    const std::unique_ptr<AGGPathRenderer> octagon = LoadGraphic(kOctagon);
    const std::unique_ptr<AGGPathRenderer> ring = LoadGraphic(kRing);
    ASSERT_TRUE(diamond && octagon && ring);
    AGGSVGShape svgShape("diamond", diamond.get());
    AGGSVGBorderShape borderShape("octagon", ring.get(), octagon.get(), false, false);

    struct ShapeCase
    {
        Shape* shape;
        wxString mask;
    };
    std::vector<ShapeCase> shapes;
    for (const char* name : {"ellipse", "heart", "star", "rounded", "flower"})
        shapes.push_back({FindShape(name), PolygonMask(*FindShape(name))});
    shapes.push_back({&svgShape, SvgMask(kDiamond, "diamond")});
    shapes.push_back({&borderShape, SvgMask(kOctagon, "octagon")});

    for (const ShapeCase& s : shapes) {
        const wxImage mask(s.mask, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(mask.IsOk() && mask.HasAlpha()) << s.mask;
        for (const EffectCase& e : Effects()) {
            const wxImage reference = Reference(e.magick, s.mask);
            ASSERT_TRUE(reference.IsOk());
            for (const bool antiAliased : {true, false}) {
                SCOPED_TRACE(wxString::Format("%s, %s, %s", s.shape->GetName(), e.name,
                                              antiAliased ? "anti-aliased" : "device context")
                                 .utf8_string());
                const wxImage drawn = Draw(s.shape, e.make(), antiAliased);
                EXPECT_LE(LargestDifference(drawn, reference, mask), kLevels);
                // Outside the frame the ground stays white.
                EXPECT_EQ(PixelAt(drawn, 5, 5), *wxWHITE);
                EXPECT_EQ(PixelAt(drawn, 94, 74), *wxWHITE);
            }
        }
    }
}
