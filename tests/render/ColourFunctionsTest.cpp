/*
 * Checks the conversions of colours to six-digit hex text and back, the weighted brightness of a
 * colour and the blending of two colours by a percentage. The cases cover invalid colours, text
 * that only partly reads as a number, and rounding.
 */
#include "render/ColourFunctions.h"

#include <gtest/gtest.h>

TEST(ColourFunctionsTest, ColourToHexWritesSixLowerCaseDigits)
{
    EXPECT_EQ(ColourToHex(wxColour(255, 0, 10)), "ff000a");
    EXPECT_EQ(ColourToHex(wxColour(1, 2, 3, 0)), "010203");
    // An invalid colour gives empty text. The alpha channel is never written, as the colour above
    // shows.
    EXPECT_EQ(ColourToHex(wxNullColour), "");
}

TEST(ColourFunctionsTest, HexToColourReadsLikeWcstoul)
{
    struct Case {
        const char* text;
        unsigned char r, g, b;
    };
    const Case cases[] = {
        {"ff000a", 255, 0, 10},
        {"FF000A", 255, 0, 10},
        {"zz", 0, 0, 0},
        {"1ff000a", 255, 0, 10},
        {"#ff000a", 0, 0, 0},
        {"  0x00ff00", 0, 255, 0},
        {"12gg", 0, 0, 0x12},
        {"+abcdef", 0xab, 0xcd, 0xef},
        // More than 64 bits overflow and read as 0.
        {"ffffffffffffffffff", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const wxColour colour = HexToColour(c.text);
        // Any text that is not empty gives a valid opaque colour, black when nothing could be
        // read.
        ASSERT_TRUE(colour.IsOk()) << c.text;
        EXPECT_EQ(colour.Red(), c.r) << c.text;
        EXPECT_EQ(colour.Green(), c.g) << c.text;
        EXPECT_EQ(colour.Blue(), c.b) << c.text;
        EXPECT_EQ(colour.Alpha(), 255) << c.text;
    }
    // Empty text, unlike "zz", gives an invalid colour.
    EXPECT_FALSE(HexToColour("").IsOk());
}

TEST(ColourFunctionsTest, HexRoundTrip)
{
    const wxColour colour(0x12, 0xab, 0xfe);
    EXPECT_EQ(HexToColour(ColourToHex(colour)), colour);
}

TEST(ColourFunctionsTest, BrightnessWeighsChannels)
{
    EXPECT_EQ(ColourBrightness(*wxWHITE), 255);
    // Red counts for about 30 %, green 59 % and blue 11 %, rounded: 0.299 × 255 gives 76.
    EXPECT_EQ(ColourBrightness(wxColour(255, 0, 0)), 76);
    EXPECT_EQ(ColourBrightness(wxColour(0, 255, 0)), 150);
    EXPECT_EQ(ColourBrightness(wxColour(0, 0, 255)), 29);
    EXPECT_EQ(ColourBrightness(*wxBLACK), 0);
    // An invalid colour counts as black.
    EXPECT_EQ(ColourBrightness(wxNullColour), 0);
}

TEST(ColourFunctionsTest, BlendRoundsHalvesUp)
{
    // The percentage is the share of the second colour. Half of 255 is 127.5, which rounds up to
    // 128.
    EXPECT_EQ(BlendColours(*wxWHITE, 50, *wxBLACK), wxColour(128, 128, 128));
    EXPECT_EQ(BlendColours(wxColour(10, 20, 30), 0, *wxWHITE), wxColour(10, 20, 30));
    EXPECT_EQ(BlendColours(wxColour(10, 20, 30), 100, *wxWHITE), *wxWHITE);
    // 200·75 + 0·25 = 15000 → 150; 0·75 + 255·25 = 6375 → 63.75 → 64.
    EXPECT_EQ(BlendColours(wxColour(200, 0, 0), 25, wxColour(0, 255, 0)), wxColour(150, 64, 0));
}
