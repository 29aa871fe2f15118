// Text blocks drawn through a context whose measures are worked out by hand
// (every character as wide as the point size, lines twice as high), and once
// through the anti-aliased context with widths from FreeType.
#include "FreeTypeReference.h"
#include "MeasuringContext.h"
#include "support/FontFixtures.h"

#include "render/AGGContext.h"
#include "render/FontFamily.h"
#include "render/TextBlock.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cmath>
#include <vector>

namespace {

// One draw the measuring context should have recorded: the top-left point and the text drawn
// there.
struct ExpectedText
{
    int x;
    int y;
    const char* text;
};

// Compares the recorded draws with the expected ones in order. The count is asserted first, so a
// mismatch stops before either vector is indexed past its end, and each failure names the case and
// its index.
void ExpectDrawn(const MeasuringContext& context, const std::vector<ExpectedText>& expected, const char* what)
{
    ASSERT_EQ(context.drawn.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(context.drawn[i].at, wxPoint(expected[i].x, expected[i].y)) << what << " #" << i;
        EXPECT_EQ(context.drawn[i].text, expected[i].text) << what << " #" << i;
    }
}

// "ab cd ef" in a 10-point font wraps at 60 into "ab cd" (broken) and "ef".
void SetUpBlock(TextBlock& block)
{
    block.SetText("ab cd ef");
    block.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
}

}

TEST(TextBlockGuiTest, KeepsNewlinesAndPrintableCharactersOnly)
{
    TextBlock block;
    // The tab becomes a space and the carriage return is dropped while the newline stays. DEL,
    // 0x85, 0x9F and 0x1 go, while the no-break space 0xA0 and 0xE4 are kept.
    wxString text = wxString("a\tb\rc\n") + wxUniChar(0x7F) + wxUniChar(0x85) + wxUniChar(0x9F) + wxUniChar(0xA0) +
                    wxUniChar(0xE4) + wxUniChar(0x1) + "~";
    block.SetText(text);
    EXPECT_EQ(block.GetText(), wxString("a bc\n") + wxUniChar(0xA0) + wxUniChar(0xE4) + "~");
    // A fresh block has line height 100 and black text.
    EXPECT_EQ(block.GetLineHeight(), 100);
    EXPECT_EQ(block.GetColour(), *wxBLACK);
}

TEST(TextBlockGuiTest, AlignsLinesAsTheTableSays)
{
    const struct
    {
        int horizontal;
        int vertical;
        std::vector<ExpectedText> drawn;
    } cases[] = {
        {TextBlock::kLeft, TextBlock::kTop, {{0, 0, "ab cd"}, {0, 20, "ef"}}},
        {TextBlock::kRight, TextBlock::kTop, {{10, 0, "ab cd"}, {40, 20, "ef"}}},
        {TextBlock::kCentre, TextBlock::kTop, {{5, 0, "ab cd"}, {20, 20, "ef"}}},
        {TextBlock::kLeft, TextBlock::kBottom, {{0, 60, "ab cd"}, {0, 80, "ef"}}},
        {TextBlock::kLeft, TextBlock::kMiddle, {{0, 30, "ab cd"}, {0, 50, "ef"}}},
        // Justified: the gap after the space widens by 60 − 50; the last
        // line of the paragraph is not stretched.
        {TextBlock::kJustified,
         TextBlock::kTop,
         {{0, 0, "a"}, {10, 0, "b"}, {20, 0, " "}, {40, 0, "c"}, {50, 0, "d"}, {0, 20, "ef"}}},
    };
    // Each case gets a fresh block and context, so the recorded draws start empty.
    for (const auto& c : cases) {
        TextBlock block;
        SetUpBlock(block);
        block.SetHorizontalAlignment(c.horizontal);
        block.SetVerticalAlignment(c.vertical);
        MeasuringContext context;
        block.Draw(context, wxRect(0, 0, 60, 100));
        ExpectDrawn(context, c.drawn, "alignment");
    }
}

TEST(TextBlockGuiTest, JustifiedLineWithoutSpacesOnlySpreadsItsCharacters)
{
    TextBlock block;
    block.SetText("well-known");
    block.SetFont(wxFont(wxFontInfo(10)));
    block.SetHorizontalAlignment(TextBlock::kJustified);
    MeasuringContext context;
    block.Draw(context, wxRect(0, 0, 60, 100));
    // With no space to widen, the first line is still drawn one character at a time in steps of
    // 10. The last line, "known", ends the paragraph and is drawn whole.
    ExpectDrawn(context, {{0, 0, "w"}, {10, 0, "e"}, {20, 0, "l"}, {30, 0, "l"}, {40, 0, "-"}, {0, 20, "known"}},
                "no spaces");
}

TEST(TextBlockGuiTest, ScaledDrawingKeepsTheLineBreaksAndSpreadsTheRest)
{
    TextBlock block;
    SetUpBlock(block);
    MeasuringContext context;
    // Drawn into a rectangle the size of the reference, the block is laid out once.
    block.DrawScaled(context, wxRect(0, 0, 60, 100), wxSize(60, 100));
    EXPECT_EQ(context.layouts, 1);

    // At 100 / 60 the sample (43 characters) may be 716 wide: 17 points
    // are too wide (731), 16 fit (688). The lines keep their breaks; the
    // rest of each scaled width spreads over the characters.
    context.drawn.clear();
    block.DrawScaled(context, wxRect(0, 0, 100, 200), wxSize(60, 100));
    EXPECT_EQ(context.layouts, 1);
    EXPECT_EQ(context.PointSize(), 16);
    // Positions follow the 60-wide layout scaled by 100 / 60: about 16.7 per character and about
    // 33 per line. The breaks therefore stay where the reference put them.
    ExpectDrawn(context, {{0, 0, "a"}, {17, 0, "b"}, {33, 0, " "}, {50, 0, "c"}, {66, 0, "d"}, {0, 33, "e"},
                          {17, 33, "f"}},
                "scaled");

    // Twice as wide: 20 points, exactly twice the sample width.
    context.drawn.clear();
    block.DrawScaled(context, wxRect(0, 0, 120, 200), wxSize(60, 100));
    EXPECT_EQ(context.PointSize(), 20);
    EXPECT_EQ(context.layouts, 1);
    // At 20 points the measured widths are exactly twice the reference ones, so the lines are
    // drawn whole, 40 apart.
    ExpectDrawn(context, {{0, 0, "ab cd"}, {0, 40, "ef"}}, "twice");

    // Far smaller than any size: 1 point.
    context.drawn.clear();
    block.DrawScaled(context, wxRect(0, 0, 1, 1), wxSize(600, 100));
    // The point size stops at 1 and never reaches 0.
    EXPECT_EQ(context.PointSize(), 1);
}

TEST(TextBlockGuiTest, ChangesMakeTheLayoutStaleButColourDoesNot)
{
    TextBlock block;
    SetUpBlock(block);
    MeasuringContext context;
    block.Draw(context, wxRect(0, 0, 60, 100));
    block.SetColour(*wxRED);
    block.Draw(context, wxRect(0, 0, 60, 100));
    // The colour change alone did not cause a second layout.
    EXPECT_EQ(context.layouts, 1);
    block.SetLineHeight(80);
    block.Draw(context, wxRect(0, 0, 60, 100));
    EXPECT_EQ(context.layouts, 2);
    block.SetText("neu");
    block.Draw(context, wxRect(0, 0, 60, 100));
    EXPECT_EQ(context.layouts, 3);
    // Only the width changes, from 60 to 70, yet the breaks depend on it, so the block is laid out
    // again.
    block.Draw(context, wxRect(0, 0, 70, 100));
    EXPECT_EQ(context.layouts, 4);
}

TEST(TextBlockGuiTest, TurnedTextIsLaidOutAlongTheRectanglesHeight)
{
    TextBlock block;
    block.SetText("aaaa bbbb cccc dddd eeee ffff");
    block.SetFont(wxFont(wxFontInfo(10)));
    block.SetRotation(1);
    MeasuringContext context;
    {
        // The matrix is pushed, moved right by the rectangle's width of 100, turned a quarter turn
        // about the new origin and popped, in exactly this order.
        testing::InSequence order;
        EXPECT_CALL(context, PushMatrix());
        EXPECT_CALL(context, Translate(100, 0));
        EXPECT_CALL(context, RotateAround(wxPoint(0, 0), -M_PI / 2));
        EXPECT_CALL(context, PopMatrix());
    }
    block.Draw(context, wxRect(0, 0, 100, 300));
    // Laid out along the height of 300, the whole 290-wide text fits on one line.
    ExpectDrawn(context, {{0, 0, "aaaa bbbb cccc dddd eeee ffff"}}, "turned");
    EXPECT_EQ(block.GetExtent(block.GetText(), context, block.GetFont(), wxSize(100, 300)), wxSize(20, 290));
    // Turned, the wrapping width is the size's height of 100: "aaaa bbbb" (90) fits, but adding "
    // cccc" would make 140.
    EXPECT_EQ(block.GetWrappedText(context, wxSize(300, 100)), "aaaa bbbb\ncccc dddd\neeee ffff");
}

TEST(TextBlockGuiTest, NothingIsDrawnIntoAnEmptyRectangle)
{
    TextBlock block;
    SetUpBlock(block);
    // The strict mock fails the test on any call, so zero width, negative height and a zero
    // reference width must each draw nothing.
    testing::StrictMock<MockRenderContext> context;
    block.Draw(context, wxRect(0, 0, 0, 100));
    block.Draw(context, wxRect(0, 0, 100, -1));
    block.DrawScaled(context, wxRect(0, 0, 100, 100), wxSize(0, 100));
}

TEST(TextBlockGuiTest, LinesBelowTheReferenceHeightAreLeftOut)
{
    TextBlock block;
    block.SetText("1\n2\n3\n4\n5");
    block.SetFont(wxFont(wxFontInfo(10)));
    MeasuringContext context;
    block.Draw(context, wxRect(0, 0, 60, 50));
    // Lines start at 0, 20, 40, 60 and 80. The third is drawn although it ends at 60, past the
    // height of 50; the lines starting at 60 and beyond are left out.
    ExpectDrawn(context, {{0, 0, "1"}, {0, 20, "2"}, {0, 40, "3"}}, "cut");
}

TEST(TextBlockGuiTest, WrapsWhereFreeTypesAdvancesSay)
{
    ASSERT_TRUE(RegisterFontFile(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, "DejaVu Sans", false, false));
    // The test expects the 12-point block font measured by the anti-aliased context to match this
    // reference face at size 16.
    const FreeTypeFace reference(std::string(kDejaVuFolder) + "DejaVuSans.ttf", 0, 16);
    // The reference width of "alpha beta", rounded to the nearest whole pixel.
    const int width = static_cast<int>(std::lround(reference.Advance(U"alpha beta")));
    TextBlock block;
    block.SetText("alpha beta gamma");
    block.SetFont(wxFont(wxFontInfo(12).FaceName("DejaVu Sans")));
    wxImage image(10, 10);
    // The 10 × 10 image only gives the context somewhere to draw; the test uses it for measuring
    // alone.
    AGGContext context(&image, wxRect(0, 0, 10, 10));
    EXPECT_EQ(block.GetWrappedText(context, wxSize(width, 100)), "alpha beta\ngamma");
    // One pixel narrower, "beta" no longer fits, so the first line holds only "alpha".
    EXPECT_EQ(block.GetWrappedText(context, wxSize(width - 1, 100)).BeforeFirst('\n'), "alpha");
}
