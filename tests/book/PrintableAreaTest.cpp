// What every printable area shares: layout on a device, the trimmed
// background and when it is worked out, validity of the background, and the
// quadruple helpers.
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/PageKind.h"
#include "book/roots/LayflatRoot.h"
#include "render/BuiltinObjects.h"
#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class PrintableAreaTest : public testing::Test
{
protected:
    // A layflat book: margins on the outer sides only.
    PrintableAreaTest() : root(product.MakeRoot<LayflatRoot>()), page(*root) { page.SetPageKind(kRightPage); }

    // Background() is the source holder that GetScaledBackground trims.
    ImageHolder& Background() { return page.GetBackgroundElement().GetImageHolder(); }

    ProductFixture product;
    std::unique_ptr<LayflatRoot> root;
    BookPage page;
};

}

TEST_F(PrintableAreaTest, LayingOutTwiceAtTheSameSizeOnlyMovesTheNode)
{
    page.SetBounds(wxRect(0, 0, 400, 600));
    // 400 × 600 fits the 2000 × 1500 page at scale min(0.2, 0.4) = 0.2. That gives 400 × 300,
    // centred down (600 - 300) / 2 = 150.
    EXPECT_EQ(page.GetBounds(), wxRect(0, 150, 400, 300));
    EXPECT_DOUBLE_EQ(page.GetScale(), 0.2);
    page.SetBounds(wxRect(30, 40, 400, 300));
    // The same size at another place keeps the scale at 0.2 and takes the position as given.
    EXPECT_EQ(page.GetBounds(), wxRect(30, 40, 400, 300));
    EXPECT_DOUBLE_EQ(page.GetScale(), 0.2);
    // The outer rectangle adds the scaled margins (0, 30, 30, 30) → (0, 6, 6, 6).
    EXPECT_EQ(page.GetOuterRect(), wxRect(30, 34, 406, 312));
}

TEST_F(PrintableAreaTest, TheTrimmedBackgroundIsMadeOncePerPictureObject)
{
    RegisterBuiltinObjects();
    EXPECT_EQ(page.GetScaledBackground().GetProxy(), nullptr);
    EXPECT_EQ(page.GetBackgroundTrimCount(), 0u);

    HeldPicture picture(Picture(wxSize(4060, 3120)));
    page.SetBackgroundImage(picture.get());
    RotatedImageProxy* copy = Background().GetProxy();
    ASSERT_NE(copy, nullptr);
    // SetBackgroundImage stores its own copy of the proxy, not the held picture object.
    EXPECT_NE(copy, picture.get());
    Background().SetCropSize(wxSize(2030, 0));
    Background().SetCropOffset(wxPoint(4, 6));
    Background().SetGradient(FindGradient("lr"));
    for (int i = 0; i < 3; ++i) {
        ImageHolder& trimmed = page.GetScaledBackground();
        EXPECT_EQ(trimmed.GetProxy(), copy);
        // A right page's margins are (0, 30, 30, 30) and its outer width 2030. The margin is
        // trimmed away: the offset y 6 moves by the top margin to 36, x stays 4, and the 2030 crop
        // narrows to the 2000-pixel page.
        EXPECT_EQ(trimmed.GetCropOffset(), wxPoint(4, 36));
        EXPECT_EQ(trimmed.GetCropSize().x, 2000);
        EXPECT_EQ(trimmed.GetGradient(), FindGradient("lr"));
    }
    // Three calls but one trim: the result is kept while the picture object is unchanged.
    EXPECT_EQ(page.GetBackgroundTrimCount(), 1u);

    // Another crop of the same picture object leaves the trimmed one alone.
    Background().SetCropOffset(wxPoint(100, 100));
    EXPECT_EQ(page.GetScaledBackground().GetCropOffset(), wxPoint(4, 36));
    EXPECT_EQ(page.GetBackgroundTrimCount(), 1u);

    // A new picture object, even from the same picture, forces a new trim.
    page.SetBackgroundImage(picture.get());
    EXPECT_EQ(page.GetScaledBackground().GetProxy(), Background().GetProxy());
    // No crop: the trimmed background shows the whole picture too.
    EXPECT_EQ(page.GetScaledBackground().GetCropSize().x, 0);
    EXPECT_EQ(page.GetBackgroundTrimCount(), 2u);

    page.SetBackgroundColour(wxColour(9, 9, 9));
    EXPECT_EQ(page.GetScaledBackground().GetProxy(), nullptr);
    // Switching to a colour clears the trimmed picture, and that also counts as a trim.
    EXPECT_EQ(page.GetBackgroundTrimCount(), 3u);
}

TEST_F(PrintableAreaTest, TheTrimmedCropMatchesTheReferenceModel)
{
    HeldPicture picture(Picture(wxSize(64, 48)));
    std::ostringstream cases;
    std::vector<wxString> answers;
    for (int kind : {kLeftPage, kRightPage, kFrontCover, kBackCover}) {
        page.SetPageKind(kind);
        for (int cropWidth : {0, 1, 7, 333, 1015, 1999, 2030, 2031, 4061}) {
            for (const wxPoint offset : {wxPoint(0, 0), wxPoint(13, 29), wxPoint(-5, 1000)}) {
                // The background is set afresh for every case, so each answer comes from a new
                // trim, not from the kept one.
                page.SetBackgroundImage(picture.get());
                Background().SetCropSize(wxSize(cropWidth, 0));
                Background().SetCropOffset(offset);
                const ImageHolder& trimmed = page.GetScaledBackground();
                answers.push_back(wxString::Format("%d %d %d", trimmed.GetCropOffset().x, trimmed.GetCropOffset().y,
                                                   trimmed.GetCropSize().x));
                const Quadruple m = page.GetMargins();
                // Each case line gives the left and top margins, page width, outer width, crop
                // width and offset.
                cases << "trim " << m.left << " " << m.top << " " << page.GetSize().x << " " << page.GetOuterSize().x
                      << " " << cropWidth << " " << offset.x << " " << offset.y << "\n";
            }
        }
    }
    std::string output;
    ASSERT_EQ(RunTool({"python3", SourcePath("tests/book/geometry_reference.py").utf8_string()}, cases.str(), &output),
              0);
    std::istringstream expected(output);
    for (const wxString& answer : answers) {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line));
        EXPECT_EQ(answer.utf8_string(), line);
    }
}

TEST_F(PrintableAreaTest, TheBackgroundElementCoversTheOuterSize)
{
    EXPECT_TRUE(page.GetBackgroundElement().IsBackground());
    EXPECT_EQ(page.GetBackgroundElement().GetOwner(), &page);
    EXPECT_EQ(page.GetBackgroundElement().GetSize(), wxSize(2030, 1560));
    // The background element spans the outer size, 2000 + 30 by 1500 + 60, not the page size.
    EXPECT_EQ(page.GetOuterSize(), wxSize(2030, 1560));
    page.SetPageKind(kFrontCover);
    EXPECT_EQ(page.GetBackgroundElement().GetSize(), wxSize(2140, 1680));
}

TEST(QuadrupleTest, HelpersTurnAndScaleTheFourSides)
{
    const Quadruple q{1, 2, 3, 4};
    // The order is left, top, right, bottom. Swapping the halves trades the two leading sides for
    // the two trailing ones, and a right turn moves every value one place on.
    EXPECT_EQ(SwapQuadrupleHalves(q), (Quadruple{3, 4, 1, 2}));
    EXPECT_EQ(RotateQuadrupleRight(q), (Quadruple{4, 1, 2, 3}));
    EXPECT_EQ(RotateQuadrupleLeft(q), (Quadruple{2, 3, 4, 1}));
    EXPECT_EQ(RotateQuadrupleLeft(RotateQuadrupleRight(q)), q);
    // Halves round away from zero: 7.5 becomes 8, -7.5 becomes -8 and 1.5 becomes 2.
    EXPECT_EQ(ScaleQuadruple(Quadruple{10, 15, -15, 3}, 0.5), (Quadruple{5, 8, -8, 2}));
}
