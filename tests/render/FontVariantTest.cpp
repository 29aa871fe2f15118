// Choosing the nearest style variant of a face, and alias scaling.
#include "render/CustomFontInfo.h"
#include "render/FontMapping.h"
#include "render/FontRegistry.h"
#include "render/SystemFontInfo.h"

#include <gtest/gtest.h>

namespace {

// The same numbers as the wxWidgets normal and bold weights and upright and italic styles.
const int kNormal = 400;
const int kBold = 700;
const int kUpright = 90;
const int kItalic = 93;

// A face with the variants named by the letters r, b, i and x (bold-italic).
CustomFontInfo Variants(const std::string& which)
{
    // Each variant is named by its own letter, so the chosen face name shows which variant was
    // picked; an empty string gives a face without variants.
    CustomFontInfo info;
    for (char c : which) {
        const bool bold = c == 'b' || c == 'x';
        const bool italic = c == 'i' || c == 'x';
        info.SetName(bold, italic, std::string(1, c));
    }
    return info;
}

}

// Each row gives the variants on offer, the requested weight and style, and the variant, weight
// and style expected to be chosen. With no variants the face becomes empty and the request drops
// to normal and upright. Weight 500 with style 94 counts as neither bold nor italic.
TEST(FontVariantTest, ChoosesTheNearestVariantInTheTablesOrder)
{
    const struct
    {
        const char* available;
        int weight;
        int style;
        const char* chosen;
        int chosenWeight;
        int chosenStyle;
    } cases[] = {
        {"rbix", kBold, kItalic, "x", kBold, kItalic},
        {"bi", kBold, kItalic, "i", kNormal, kItalic},
        {"rb", kBold, kItalic, "b", kBold, kUpright},
        {"r", kBold, kItalic, "r", kNormal, kUpright},
        {"", kBold, kItalic, "", kNormal, kUpright},
        {"r", kBold, kUpright, "r", kNormal, kUpright},
        {"ix", kBold, kUpright, "x", kBold, kItalic},
        {"i", kBold, kUpright, "i", kNormal, kItalic},
        {"rb", kNormal, kItalic, "r", kNormal, kUpright},
        {"bx", kNormal, kItalic, "x", kBold, kItalic},
        {"b", kNormal, kItalic, "b", kBold, kUpright},
        {"b", kNormal, kUpright, "b", kBold, kUpright},
        {"i", kNormal, kUpright, "i", kNormal, kItalic},
        {"x", kNormal, kUpright, "x", kBold, kItalic},
        {"rbix", 500, 94, "r", kNormal, kUpright},
    };
    for (const auto& c : cases) {
        CustomFontInfo info = Variants(c.available);
        int weight = c.weight;
        int style = c.style;
        wxString face = "unchanged";
        SelectFontVariant(info, weight, style, &face);
        EXPECT_EQ(face, c.chosen) << c.available << " " << c.weight << "/" << c.style;
        EXPECT_EQ(weight, c.chosenWeight) << c.available << " " << c.weight << "/" << c.style;
        EXPECT_EQ(style, c.chosenStyle) << c.available << " " << c.weight << "/" << c.style;
        // A null face pointer must be accepted as well.
        SelectFontVariant(info, weight, style, nullptr);
    }
}

TEST(FontVariantTest, SystemFacesHaveEveryVariantUnderTheirOwnName)
{
    SystemFontInfo info("DejaVu Sans");
    int weight = kBold;
    int style = kItalic;
    wxString face;
    // A system face answers every request with its own name and leaves the weight and style as
    // asked.
    SelectFontVariant(info, weight, style, &face);
    EXPECT_EQ(face, "DejaVu Sans");
    EXPECT_EQ(weight, kBold);
    EXPECT_EQ(style, kItalic);
}

TEST(FontVariantTest, MappingsReplaceTheFaceAndScaleTheSize)
{
    const struct
    {
        long scale;
        int size;
        int expected;
    } cases[] = {{150, 10, 15}, {100, 12, 12}, {85, 9, 8}, {125, 10, 13}, {50, 1, 1}, {0, 12, 0}};
    for (const auto& c : cases) {
        const FontMapping mapping("Target", c.scale);
        int size = c.size;
        wxString face = "Alias";
        mapping.Apply(size, face);
        EXPECT_EQ(face, "Target");
        EXPECT_EQ(size, c.expected) << c.scale << " " << c.size;
    }
}
