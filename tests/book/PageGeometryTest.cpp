// Sizes, margins, paddings and snapping of pages by kind, cover type and
// product root, against hand-computed tables and an independent model.
#include "ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/PageKind.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/LayflatRoot.h"
#include "book/roots/SoftcoverRoot.h"
#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The answers of the reference model for the cases, one line each.
std::vector<std::string> Reference(const std::string& cases)
{
    // The case lines go to the reference script's input, and its output is split into lines, one
    // answer per case in the same order. A nonzero exit status is recorded as a failure, but the
    // lines read so far are still returned.
    std::string output;
    EXPECT_EQ(RunTool({"python3", SourcePath("tests/book/geometry_reference.py").utf8_string()}, cases, &output), 0);
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}

TEST(PageGeometryTest, PaddingsFollowKindCoverTypeAndFirstSpread)
{
    // Inner set: inside 11, outside 12, top 13, bottom 14; cover set 21 to 24.
    const struct {
        CoverType type;
        bool firstSpreadHasLeftPage;
        int kind;
        // The quadruple runs left, top, right, bottom. On a right-hand first page the binding
        // (inside, 11) is on the left; on a left page it swaps to the right.
        Quadruple paddings;
    } cases[] = {
        {CoverType::Hard, false, kNoPageKind, {0, 0, 0, 0}},
        {CoverType::Hard, false, kFirstPage, {11, 13, 12, 14}},
        {CoverType::Hard, false, kLastPage, {12, 13, 11, 14}},
        {CoverType::Hard, false, kLeftPage, {12, 13, 11, 14}},
        {CoverType::Hard, false, kRightPage, {11, 13, 12, 14}},
        {CoverType::Hard, false, kFrontCover, {21, 23, 22, 24}},
        {CoverType::Hard, false, kBackCover, {22, 23, 21, 24}},
        // A softcover book's first and last pages are its cover: cover set.
        {CoverType::Pages, true, kFirstPage, {21, 23, 22, 24}},
        {CoverType::Pages, true, kLastPage, {22, 23, 21, 24}},
        {CoverType::Pages, true, kLeftPage, {12, 13, 11, 14}},
        // Top/bottom spreads turn the values by a quarter turn.
        {CoverType::Vertical, false, kFirstPage, {14, 11, 13, 12}},
        {CoverType::Vertical, false, kLastPage, {14, 12, 13, 11}},
        {CoverType::Duplex, false, kLeftPage, {14, 12, 13, 11}},
        {CoverType::Duplex, false, kRightPage, {14, 11, 13, 12}},
        {CoverType::Vertical, false, kFrontCover, {24, 21, 23, 22}},
        {CoverType::Vertical, false, kBackCover, {24, 22, 23, 21}},
        {CoverType::Vertical, true, kLastPage, {24, 22, 23, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cover type " << int(c.type) << ", kind " << c.kind
                                        << (c.firstSpreadHasLeftPage ? ", left page first" : ""));
        ProductFixture product(c.type);
        // Only a hardcover book begins with a lone right page.
        std::unique_ptr<BookRoot> root;
        // The root class decides FirstSpreadHasLeftPage, and the assertion stops a row whose flag
        // disagrees with the chosen root.
        if (c.firstSpreadHasLeftPage)
            root = product.MakeRoot<SoftcoverRoot>();
        else
            root = product.MakeRoot<HardcoverRoot>();
        ASSERT_EQ(root->FirstSpreadHasLeftPage(), c.firstSpreadHasLeftPage);
        BookPage page(*root);
        // A page without a kind gets all-zero paddings.
        page.SetPageKind(c.kind);
        EXPECT_EQ(page.GetPadding(), c.paddings);
    }
}

TEST(PageGeometryTest, MarginsLieOnTheOuterSidesUnlessTheRootWantsAllFour)
{
    const struct {
        CoverType type;
        bool fullPages;
        bool fullCovers;
        int kind;
        // margins and snapMargins are separate sets (30 and 20 for inner pages, 40 and 25 for
        // covers) placed on the same sides. A side is zero where the page meets the binding or
        // spine: the right of a layflat left page, the left of a front cover, the bottom of a
        // vertical left page.
        Quadruple margins;
        Quadruple snapMargins;
    } cases[] = {
        {CoverType::Layflat, false, false, kLeftPage, {30, 30, 0, 30}, {20, 20, 0, 20}},
        {CoverType::Layflat, false, false, kRightPage, {0, 30, 30, 30}, {0, 20, 20, 20}},
        {CoverType::Hard, false, false, kFrontCover, {0, 40, 40, 40}, {0, 25, 25, 25}},
        {CoverType::Hard, false, false, kBackCover, {40, 40, 0, 40}, {25, 25, 0, 25}},
        {CoverType::Hard, true, false, kFirstPage, {30, 30, 30, 30}, {20, 20, 20, 20}},
        {CoverType::Hard, true, false, kBackCover, {40, 40, 0, 40}, {25, 25, 0, 25}},
        {CoverType::Hard, true, true, kBackCover, {40, 40, 40, 40}, {25, 25, 25, 25}},
        {CoverType::Vertical, false, false, kLeftPage, {30, 30, 30, 0}, {20, 20, 20, 0}},
        {CoverType::Vertical, false, false, kRightPage, {30, 0, 30, 30}, {20, 0, 20, 20}},
        {CoverType::Duplex, false, false, kBackCover, {40, 40, 40, 0}, {25, 25, 25, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cover type " << int(c.type) << ", kind " << c.kind);
        ProductFixture product(c.type);
        // Layflat: outer sides only; hardcover: full inner pages; calendar:
        // full everywhere.
        std::unique_ptr<BookRoot> root;
        // The root class stands for the row's flags: a calendar for full covers, a hardcover for
        // full inner pages, otherwise a layflat book. Only fullCovers is checked against the root.
        if (c.fullCovers)
            root = product.MakeRoot<CalendarRoot>();
        else if (c.fullPages)
            root = product.MakeRoot<HardcoverRoot>();
        else
            root = product.MakeRoot<LayflatRoot>();
        ASSERT_EQ(root->HasFullCoverMargins(), c.fullCovers);
        BookPage page(*root);
        page.SetPageKind(c.kind);
        EXPECT_EQ(page.GetMargins(), c.margins);
        EXPECT_EQ(page.GetSnapMargins(), c.snapMargins);
    }
}

TEST(PageGeometryTest, SizeRangeAndBackgroundFollowTheKind)
{
    ProductFixture product;
    auto root = product.MakeRoot<LayflatRoot>();
    BookPage page(*root);
    // With no kind set, the page belongs to no page range.
    EXPECT_EQ(page.GetRangeFlags(), 0);
    const struct {
        int kind;
        wxSize size;
        int range;
        // outer is the size plus the margins: a right page 2000 + 30 by 1500 + 30 + 30 = 2030 ×
        // 1560, and a cover 2100 + 40 by 1600 + 80 = 2140 × 1680.
        wxSize outer;
    } cases[] = {
        {kFirstPage, {2000, 1500}, PageRange::First, {2030, 1560}},
        {kLastPage, {2000, 1500}, PageRange::Last, {2030, 1560}},
        {kLeftPage, {2000, 1500}, PageRange::Left, {2030, 1560}},
        {kRightPage, {2000, 1500}, PageRange::Right, {2030, 1560}},
        {kFrontCover, {2100, 1600}, PageRange::Front, {2140, 1680}},
        {kBackCover, {2100, 1600}, PageRange::Back, {2140, 1680}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        page.SetPageKind(c.kind);
        EXPECT_EQ(page.GetSize(), c.size);
        EXPECT_EQ(page.GetRangeFlags(), c.range);
        EXPECT_EQ(page.GetBackgroundElement().GetSize(), c.outer);
    }
    // Cover pages accept a background only when the cover says so.
    EXPECT_FALSE(page.AllowsBackground());
    product.cover->SetBackground(true);
    EXPECT_TRUE(page.AllowsBackground());
    page.SetPageKind(kLeftPage);
    product.cover->SetBackground(false);
    EXPECT_TRUE(page.AllowsBackground());
}

TEST(PageGeometryTest, SnappingMatchesTheReferenceModelOnBothPageSides)
{
    ProductFixture product;
    auto root = product.MakeRoot();
    const double centimetre = 1 / 2.54;
    const struct {
        double spacing;
        double snap;
    } grids[] = {{centimetre, centimetre / 2}, {0.25, 0.05}, {1.0, 0.3}, {0, 0.5}, {0.5, 0}};
    std::ostringstream cases;
    std::vector<std::pair<int, wxPoint>> asked;
    // 17 digits let the doubles reach the reference script without losing precision.
    cases.precision(17);
    for (const auto& grid : grids) {
        for (int kind : {kRightPage, kLeftPage, kBackCover, kFrontCover}) {
            BookPage page(*root);
            page.SetPageKind(kind);
            // The points run 60 past each edge in steps of 37, so positions off the page are
            // snapped as well.
            for (int x = -60; x <= page.GetSize().x + 60; x += 37) {
                // C++ % keeps the sign: x = -60 gives -420 % 1700 = -420, y = -500; x = 273 gives
                // 1911 % 1700 = 211, y = 131.
                const int y = (x * 7) % 1700 - 80;
                // Each case line carries spacing, snap distance, 300 dpi, page width, the
                // left-hand flag, x and y.
                cases << "snap " << grid.spacing << " " << grid.snap << " 300 " << page.GetSize().x << " "
                      << IsLeftHandKind(kind) << " " << x << " " << y << "\n";
                // The first pass only writes cases and never sets the grid on the root; the page
                // widths, and so the count of points per kind, do not depend on the grid.
                asked.emplace_back(kind, wxPoint(x, y));
            }
        }
    }
    const std::vector<std::string> expected = Reference(cases.str());
    // Equal counts keep expected[index] in range below.
    ASSERT_EQ(expected.size(), asked.size());
    size_t index = 0;
    for (const auto& grid : grids) {
        root->SetGridSpacing(grid.spacing);
        root->SetSnapDistance(grid.snap);
        for (int kind : {kRightPage, kLeftPage, kBackCover, kFrontCover}) {
            BookPage page(*root);
            page.SetPageKind(kind);
            // index carries on across kinds and grids. The loop stops where the recorded kind
            // changes, which works because neighbouring entries of the kind list differ, and front
            // cover to right page across grids differs too.
            for (; index < asked.size() && asked[index].first == kind; ++index) {
                wxPoint p = asked[index].second;
                page.SnapPoint(p);
                EXPECT_EQ(std::to_string(p.x) + " " + std::to_string(p.y), expected[index])
                    << "kind " << kind << " at " << asked[index].second.x << ", " << asked[index].second.y;
            }
        }
    }
}

TEST(PageGeometryTest, SnappingStartsTheGridAtTheBindingEdge)
{
    // The editing view's grid: 1 cm with 0.5 cm snap distance, at 300 dpi.
    PageLayout layout(ProductType::Book, "gross", wxSize(6000, 3000), wxSize(3000, 3000), wxSize(6000, 3000), 0, 0,
                      300, 2, 24, 96, 2, true);
    Cover cover("hard", CoverType::Hard, wxSize(6000, 3000), wxSize(3000, 3000), wxSize(6000, 3000));
    HardcoverRoot root(layout, nullptr, cover);
    root.SetGridSpacing(1 / 2.54);
    root.SetSnapDistance(0.5 / 2.54);
    const struct {
        int kind;
        wxPoint from;
        wxPoint to;
    } cases[] = {
        {kRightPage, {160, 0}, {118, 0}},
        {kRightPage, {200, 160}, {236, 118}},
        {kLeftPage, {2840, 200}, {2882, 236}},
        {kBackCover, {2840, 0}, {2882, 0}},
    };
    for (const auto& c : cases) {
        BookPage page(root);
        page.SetPageKind(c.kind);
        wxPoint p = c.from;
        page.SnapPoint(p);
        EXPECT_EQ(p, c.to) << "kind " << c.kind << " from " << c.from.x << ", " << c.from.y;
    }
    std::ostringstream cases2;
    cases2.precision(17);
    cases2 << "snap " << 1 / 2.54 << " " << 0.5 / 2.54 << " 300 3000 0 160 0\n"
           << "snap " << 1 / 2.54 << " " << 0.5 / 2.54 << " 300 3000 1 2840 200\n";
    // The reference script gives the same answers for a right page (flag 0) and a left page (flag
    // 1).
    EXPECT_EQ(Reference(cases2.str()), (std::vector<std::string>{"118 0", "2882 236"}));
}
