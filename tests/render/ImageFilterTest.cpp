#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ContrastTransformation.h"
#include "render/GammaTransformation.h"
#include "render/GrayscaleTransformation.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"
#include "render/MirrorBothEffect.h"
#include "render/MirrorHEffect.h"
#include "render/MirrorVEffect.h"
#include "render/Rotate180Effect.h"
#include "render/Rotate270Effect.h"
#include "render/Rotate90Effect.h"
#include "render/SepiaTransformation.h"

#include "TestImageProxy.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <memory>

namespace {

// Column x of the coordinate picture, from its red and green.
int SourceX(const wxImage& picture, int x, int y)
{
    return ColumnOf(picture, x, y);
}

int SourceY(const wxImage& picture, int x, int y)
{
    return picture.GetBlue(x, y);
}

// The source pixels that a rectangle of the filtered coordinate picture
// shows, as their bounding rectangle in the source.
wxRect SourceBounds(const wxImage& filtered, const wxRect& rect)
{
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y) {
        for (int x = rect.x; x < rect.GetRight() + 1; ++x) {
            x1 = std::min(x1, SourceX(filtered, x, y));
            x2 = std::max(x2, SourceX(filtered, x, y));
            y1 = std::min(y1, SourceY(filtered, x, y));
            y2 = std::max(y2, SourceY(filtered, x, y));
        }
    }
    return wxRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

struct FilterCase {
    const char* name;
    std::shared_ptr<ImageFilter> filter;
    // Where the source's top-left pixel lands in the filtered picture, as
    // fractions 0 or 1 of the filtered width and height.
    int cornerX;
    int cornerY;
    bool swapsSize;
};

std::vector<FilterCase> FilterCases()
{
    return {
        {"Rotate90", std::make_shared<Rotate90Effect>(), 1, 0, true},
        {"Rotate180", std::make_shared<Rotate180Effect>(), 1, 1, false},
        {"Rotate270", std::make_shared<Rotate270Effect>(), 0, 1, true},
        {"MirrorH", std::make_shared<MirrorHEffect>(), 1, 0, false},
        {"MirrorV", std::make_shared<MirrorVEffect>(), 0, 1, false},
        {"MirrorBoth", std::make_shared<MirrorBothEffect>(), 1, 1, false},
    };
}

}

// Every rotation and mirror turns the picture the way its name says, and
// TransformRect finds exactly the source pixels that a part of the filtered
// picture shows.
TEST(ImageFilterTest, RectanglesOfTheFilteredPictureMapBackToTheirSourcePixels)
{
    const wxSize sourceSize(60, 40);
    const wxImage source = CoordinatePicture(sourceSize);
    const wxRect parts[] = {wxRect(0, 0, 1, 1), wxRect(3, 5, 7, 11), wxRect(10, 20, 13, 2)};
    for (const FilterCase& c : FilterCases()) {
        SCOPED_TRACE(c.name);
        const wxImage filtered = c.filter->Apply(source);
        const wxSize size = filtered.GetSize();
        EXPECT_EQ(size, c.swapsSize ? wxSize(40, 60) : sourceSize);
        const int cx = c.cornerX * (size.x - 1);
        const int cy = c.cornerY * (size.y - 1);
        EXPECT_EQ(SourceX(filtered, cx, cy), 0);
        EXPECT_EQ(SourceY(filtered, cx, cy), 0);
        for (const wxRect& part : parts) {
            wxRect mapped;
            c.filter->TransformRect(part, size, &mapped);
            EXPECT_EQ(mapped, SourceBounds(filtered, part)) << part.x << "," << part.y;
        }
        // The whole picture maps to the whole source.
        wxRect whole;
        c.filter->TransformRect(wxRect(size), size, &whole);
        EXPECT_EQ(whole, wxRect(sourceSize));
        c.filter->TransformRect(wxRect(size), size, nullptr);
    }
}

TEST(ImageFilterTest, QuarterTurnMapsTheExampleRectangle)
{
    wxRect out;
    Rotate90Effect().TransformRect(wxRect(10, 20, 30, 40), wxSize(100, 200), &out);
    EXPECT_EQ(out, wxRect(20, 60, 40, 30));
}

TEST(ImageFilterTest, NamesAndClassesAreThoseTheDialogsShow)
{
    const struct {
        std::shared_ptr<ImageFilter> filter;
        const char* name;
        wxClassInfo* kind;
    } cases[] = {
        {std::make_shared<Rotate90Effect>(), "rechts", wxCLASSINFO(ImageRotation)},
        {std::make_shared<Rotate180Effect>(), "180", wxCLASSINFO(ImageRotation)},
        {std::make_shared<Rotate270Effect>(), "links", wxCLASSINFO(ImageRotation)},
        {std::make_shared<MirrorHEffect>(), "horizontal", wxCLASSINFO(ImageMirror)},
        {std::make_shared<MirrorVEffect>(), "vertikal", wxCLASSINFO(ImageMirror)},
        {std::make_shared<MirrorBothEffect>(), "beides", wxCLASSINFO(ImageMirror)},
        {std::make_shared<ColorEffect>(), "Helligkeit/Kontrast", wxCLASSINFO(ImageEffect)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.filter->GetName(), c.name);
        EXPECT_EQ(c.filter->GetDisplayName(), c.name);
        EXPECT_TRUE(c.filter->IsKindOf(c.kind)) << c.name;
        EXPECT_TRUE(c.filter->IsKindOf(wxCLASSINFO(ImageFilter))) << c.name;
    }
}

namespace {

// A one-row picture of the given bytes (three per pixel).
wxImage Row(std::initializer_list<unsigned char> bytes)
{
    wxImage picture(int(bytes.size() / 3), 1, false);
    std::copy(bytes.begin(), bytes.end(), picture.GetData());
    return picture;
}

std::vector<int> Bytes(const wxImage& picture)
{
    const unsigned char* data = picture.GetData();
    return std::vector<int>(data, data + picture.GetWidth() * picture.GetHeight() * 3);
}

std::vector<int> ApplyEffect(std::initializer_list<ColorTransformation*> transformations, const wxImage& picture)
{
    ColorEffect effect;
    for (ColorTransformation* t : transformations)
        effect.AddTransformation(t);
    return Bytes(effect.Apply(picture));
}

// Every byte value once.
wxImage AllBytes()
{
    wxImage picture(256, 1, false);
    for (int i = 0; i < 256; ++i)
        picture.SetRGB(i, 0, i, 255 - i, i);
    return picture;
}

// Counts how many of its kind are alive.
class CountedTransformation : public ColorTransformation
{
public:
    explicit CountedTransformation(int* alive) : ColorTransformation("counted"), m_alive(alive) { ++*m_alive; }
    ~CountedTransformation() override { --*m_alive; }
    ColorTransformation* Clone() const override { return new CountedTransformation(m_alive); }
    // Adds 1/255 to red, so the number applied shows in the picture.
    void Transform(double rgb[3]) const override { rgb[0] += 1.0 / 255.0; }

private:
    int* m_alive;
};

// Sets every channel to one value.
class FixedTransformation : public ColorTransformation
{
public:
    explicit FixedTransformation(double value) : ColorTransformation("fixed"), m_value(value) {}
    ColorTransformation* Clone() const override { return new FixedTransformation(m_value); }
    void Transform(double rgb[3]) const override { rgb[0] = rgb[1] = rgb[2] = m_value; }

private:
    double m_value;
};

}

TEST(ColorTransformationTest, ContrastStretchesTheMiddleRange)
{
    const ContrastTransformation contrast(0.25);
    double rgb[3] = {0.25, 0.75, 0.5};
    contrast.Transform(rgb);
    EXPECT_DOUBLE_EQ(rgb[0], 0.0);
    EXPECT_DOUBLE_EQ(rgb[1], 1.0);
    EXPECT_DOUBLE_EQ(rgb[2], 0.5);
    double dark[3] = {0.1, 0.1, 0.1};
    contrast.Transform(dark);
    EXPECT_LT(dark[0], 0.0);
}

// Values worked out by hand from the formulas (rounding half away from zero).
TEST(ColorEffectTest, TransformationsGiveTheHandComputedBytes)
{
    const wxImage all = AllBytes();
    EXPECT_EQ(ApplyEffect({}, all), Bytes(all));
    EXPECT_EQ(ApplyEffect({new ContrastTransformation(0)}, all), Bytes(all));
    EXPECT_EQ(ApplyEffect({new GammaTransformation(1)}, all), Bytes(all));
    EXPECT_EQ(ApplyEffect({new GammaTransformation(0)}, Row({0, 128, 255})), std::vector<int>({255, 255, 255}));

    // Contrast 0.1 is 1.25 × b − 31.875 on bytes: 20 is below 0, 230 above 1.
    EXPECT_EQ(ApplyEffect({new ContrastTransformation(0.1)}, Row({20, 100, 200, 230, 25, 26})),
              std::vector<int>({0, 93, 218, 255, 0, 1}));
    // Sepia of white is (1.351, 1.203, 0.937).
    EXPECT_EQ(ApplyEffect({new SepiaTransformation}, Row({255, 255, 255})), std::vector<int>({255, 255, 239}));
    // Sepia of (100, 50, 200): r = (39.3 + 38.45) + 37.8, g = (34.9 + 34.3) + 33.6, b = (27.2 + 26.7) + 26.2.
    EXPECT_EQ(ApplyEffect({new SepiaTransformation}, Row({100, 50, 200})), std::vector<int>({116, 103, 80}));
    // Grey of pure red, green and blue: 76.245, 149.685, 29.07.
    EXPECT_EQ(ApplyEffect({new GrayscaleTransformation}, Row({255, 0, 0, 0, 255, 0, 0, 0, 255})),
              std::vector<int>({76, 76, 76, 150, 150, 150, 29, 29, 29}));
    // Brightness 0.5 of 64: sqrt(0.25098) × 255 = 127.75.
    EXPECT_EQ(ApplyEffect({new GammaTransformation(0.5)}, Row({64, 0, 255})), std::vector<int>({128, 0, 255}));
    // In order: grey first, then the contrast stretches the grey.
    EXPECT_EQ(ApplyEffect({new GrayscaleTransformation, new ContrastTransformation(0.25)}, Row({255, 0, 0})),
              std::vector<int>({25, 25, 25}));
}

TEST(ColorEffectTest, HalfContrastIsAStepWithoutNotANumber)
{
    // The divisor is 0: below the middle 0, above it 255.
    EXPECT_EQ(ApplyEffect({new ContrastTransformation(0.5)}, Row({0, 127, 128})), std::vector<int>({0, 0, 255}));
    // A channel of exactly 0.5 has no value: it is written as 0.
    EXPECT_EQ(ApplyEffect({new FixedTransformation(0.5), new ContrastTransformation(0.5)}, Row({0, 0, 0})),
              std::vector<int>({0, 0, 0}));
    // A power of a channel that the contrast pushed below 0 is dark, not a number.
    EXPECT_EQ(ApplyEffect({new ContrastTransformation(0.25), new GammaTransformation(0.5)}, Row({10, 0, 0})),
              std::vector<int>({0, 0, 0}));
}

TEST(ColorEffectTest, KeepsAlphaAndTheSize)
{
    wxImage picture = CoordinatePicture(wxSize(7, 5));
    picture.SetAlpha();
    for (int i = 0; i < 7 * 5; ++i)
        picture.GetAlpha()[i] = static_cast<unsigned char>(7 * i);
    const wxImage result = ColorEffect().Apply(picture);
    EXPECT_EQ(result.GetSize(), wxSize(7, 5));
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_TRUE(std::equal(picture.GetAlpha(), picture.GetAlpha() + 7 * 5, result.GetAlpha()));
    EXPECT_FALSE(result.HasMask());
    EXPECT_EQ(Bytes(result), Bytes(picture));
}

// Pixels hidden by the mask colour keep it through every effect; a shown
// pixel that an effect would turn into the mask colour stays shown.
TEST(ColorEffectTest, KeepsTheMaskColour)
{
    wxImage picture(3, 1, false);
    picture.SetRGB(0, 0, 255, 0, 255);
    picture.SetRGB(1, 0, 200, 100, 50);
    picture.SetRGB(2, 0, 128, 128, 128);
    picture.SetMaskColour(255, 0, 255);
    ColorEffect grey;
    grey.AddTransformation(new GrayscaleTransformation);
    const wxImage result = grey.Apply(picture);
    ASSERT_TRUE(result.HasMask());
    EXPECT_EQ(wxColour(result.GetMaskRed(), result.GetMaskGreen(), result.GetMaskBlue()), wxColour(255, 0, 255));
    EXPECT_EQ(wxColour(result.GetRed(0, 0), result.GetGreen(0, 0), result.GetBlue(0, 0)), wxColour(255, 0, 255));
    // 0.299 · 200 + 0.587 · 100 + 0.114 · 50 = 124.2.
    EXPECT_EQ(wxColour(result.GetRed(1, 0), result.GetGreen(1, 0), result.GetBlue(1, 0)), wxColour(124, 124, 124));

    // With grey (128, 128, 128) as the mask colour, white lowered in contrast
    // to that grey ((1 + 127) / (1 + 254) = 128 / 255) is moved one step of
    // blue away, and the hidden grey pixel stays as it was.
    wxImage white(2, 1, false);
    white.SetRGB(0, 0, 128, 128, 128);
    white.SetRGB(1, 0, 255, 255, 255);
    white.SetMaskColour(128, 128, 128);
    ColorEffect flat;
    flat.AddTransformation(new ContrastTransformation(-127));
    const wxImage lowered = flat.Apply(white);
    EXPECT_EQ(wxColour(lowered.GetRed(0, 0), lowered.GetGreen(0, 0), lowered.GetBlue(0, 0)), wxColour(128, 128, 128));
    EXPECT_EQ(wxColour(lowered.GetRed(1, 0), lowered.GetGreen(1, 0), lowered.GetBlue(1, 0)), wxColour(128, 128, 129));
}

TEST(ColorEffectTest, HoldsTransformationsInOrder)
{
    ColorEffect effect;
    EXPECT_EQ(effect.GetTransformation(0), nullptr);
    effect.AddTransformation(nullptr);
    EXPECT_EQ(effect.GetTransformation(0), nullptr);
    auto* contrast = new ContrastTransformation(0.1);
    auto* grey = new GrayscaleTransformation;
    effect.AddTransformation(contrast);
    effect.AddTransformation(grey);
    EXPECT_EQ(effect.GetTransformation(0), contrast);
    EXPECT_EQ(effect.GetTransformation(1), grey);
    EXPECT_EQ(effect.GetTransformation(2), nullptr);
    EXPECT_EQ(effect.GetTransformation(1000), nullptr);

    std::unique_ptr<ColorEffect> copy(static_cast<ColorEffect*>(effect.Clone()));
    ASSERT_NE(copy->GetTransformation(0), nullptr);
    ASSERT_NE(copy->GetTransformation(1), nullptr);
    EXPECT_EQ(copy->GetTransformation(2), nullptr);
    EXPECT_NE(copy->GetTransformation(0), contrast);
    EXPECT_NE(copy->GetTransformation(1), grey);
    EXPECT_TRUE(copy->GetTransformation(0)->IsKindOf(wxCLASSINFO(ContrastTransformation)));
    EXPECT_DOUBLE_EQ(copy->GetTransformation(0)->GetValue(), 0.1);
    EXPECT_TRUE(copy->GetTransformation(1)->IsKindOf(wxCLASSINFO(GrayscaleTransformation)));
}

// A book file may list any number of transformations; the effect keeps the
// first nine and deletes the others instead of writing past its slots.
TEST(ColorEffectTest, IgnoresTransformationsPastTheNinth)
{
    int alive = 0;
    {
        ColorEffect effect;
        for (int i = 0; i < 14; ++i)
            effect.AddTransformation(new CountedTransformation(&alive));
        EXPECT_EQ(alive, 9);
        EXPECT_EQ(effect.GetTransformationCount(), 9u);
        EXPECT_NE(effect.GetTransformation(8), nullptr);
        EXPECT_EQ(effect.GetTransformation(9), nullptr);
        EXPECT_EQ(Bytes(effect.Apply(Row({0, 0, 0}))), std::vector<int>({9, 0, 0}));

        std::unique_ptr<ImageEffect> copy(effect.Clone());
        EXPECT_EQ(alive, 18);
    }
    EXPECT_EQ(alive, 0);
}

TEST(ColorTransformationTest, ClonesKeepOrReplaceTheValue)
{
    const ContrastTransformation contrast(0.2);
    std::unique_ptr<ColorTransformation> copy(contrast.Clone());
    EXPECT_DOUBLE_EQ(copy->GetValue(), 0.2);
    std::unique_ptr<ColorTransformation> other(contrast.CloneWithValue(-0.3));
    EXPECT_DOUBLE_EQ(other->GetValue(), -0.3);
    EXPECT_EQ(other->GetName(), "contrast");
    EXPECT_EQ(other->GetDisplayName(), "Kontrast");

    const GammaTransformation gamma(2.0);
    std::unique_ptr<ColorTransformation> brighter(gamma.CloneWithValue(0.5));
    EXPECT_DOUBLE_EQ(brighter->GetValue(), 0.5);
    EXPECT_EQ(brighter->GetName(), "brightness");
    EXPECT_EQ(brighter->GetDisplayName(), "Helligkeit");

    const SepiaTransformation sepia;
    std::unique_ptr<ColorTransformation> sepiaCopy(sepia.CloneWithValue(7));
    EXPECT_TRUE(sepiaCopy->IsKindOf(wxCLASSINFO(SepiaTransformation)));
    EXPECT_DOUBLE_EQ(sepiaCopy->GetValue(), 0.0);
    EXPECT_EQ(sepiaCopy->GetDisplayName(), "Sepia");
    EXPECT_EQ(GrayscaleTransformation().GetDisplayName(), "Graustufen");
}
