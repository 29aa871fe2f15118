// Snapping to guides and the drawn guide lines, on the fixture layout
// (300 dpi, so 1 cm beyond the boxes is 10 × lround(300 / 25.4) = 120 layout
// units) over a stand-in unit laid out at scale 0.5.
#include "../../book/ProductFixture.h"
#include "../../render/AGGTestSupport.h"
#include "../MarkedUnit.h"

#include "book/elements/ImageElement.h"
#include "book/nodes/RenderMode.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "render/AGGContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const wxColour kBlack(0, 0, 0);

class GuidelineDecoratorTest : public ::testing::Test
{
protected:
    GuidelineDecoratorTest() : m_root(m_fixture.MakeRoot()), m_unit(*m_root), m_guides(*m_root)
    {
        m_guides.SetDecorated(&m_unit);
        m_unit.SetLayout(kArea, 0.5);
    }

    wxImage Draw()
    {
        wxImage picture = Canvas(kCanvas.x, kCanvas.y);
        AGGContext context(&picture, wxRect(kCanvas));
        m_guides.Render(context, kRenderEditing);
        return picture;
    }

    // The number of black pixels: 0 when no guide is drawn.
    static int BlackPixels(const wxImage& picture)
    {
        return CountPixels(picture, [](const wxColour& c) { return c == kBlack; });
    }

    const wxSize kCanvas{520, 420};
    const wxRect kArea{50, 40, 400, 300};

    ProductFixture m_fixture;
    std::unique_ptr<HardcoverRoot> m_root;
    MarkedUnit m_unit;
    GuidelineDecorator m_guides;
};

} // namespace

TEST_F(GuidelineDecoratorTest, TheFirstGuideWithinToleranceWinsNotTheNearest)
{
    m_guides.AddX(100, 10, 100, nullptr);
    m_guides.AddX(105, 10, 105, nullptr);
    struct Case {
        int value;
        bool snapped;
        int result;
        int active; // index of the active guide, -1 for none
    };
    const Case cases[] = {
        {104, true, 100, 0}, {100, true, 100, 0}, {110, true, 100, 0}, {90, true, 100, 0},
        {111, true, 105, 1}, {115, true, 105, 1}, {116, false, 116, -1}, {89, false, 89, -1},
    };
    for (const Case& c : cases) {
        int value = c.value;
        EXPECT_EQ(m_guides.SnapX(value), c.snapped) << c.value;
        EXPECT_EQ(value, c.result) << c.value;
        const Guideline* expected = c.active < 0 ? nullptr : m_guides.GetXGuides()[c.active].get();
        EXPECT_EQ(m_guides.GetActiveX(), expected) << c.value;
    }
}

TEST_F(GuidelineDecoratorTest, SnapsEachAxisToItsOwnList)
{
    m_guides.AddY(100, 10, 100, nullptr);
    int x = 104;
    EXPECT_FALSE(m_guides.SnapX(x)) << "an empty list snaps nothing";
    EXPECT_EQ(x, 104);
    int y = 111;
    EXPECT_FALSE(m_guides.SnapY(y));
    y = 110;
    EXPECT_TRUE(m_guides.SnapY(y));
    EXPECT_EQ(y, 100);
    EXPECT_EQ(m_guides.GetActiveY(), m_guides.GetYGuides()[0].get());
    y = 111;
    EXPECT_FALSE(m_guides.SnapY(y));
    EXPECT_EQ(m_guides.GetActiveY(), nullptr) << "a failed snap forgets the active guide";
}

// A guide stays active while the dragged box keeps an edge on it.
TEST_F(GuidelineDecoratorTest, TheMovingRectKeepsGuidesOnItsEdges)
{
    m_guides.AddX(100, 10, 100, nullptr);
    m_guides.AddY(200, 10, 200, nullptr);
    struct Case {
        wxRect rect;
        bool keepsX, keepsY;
    };
    const Case cases[] = {
        {wxRect(100, 200, 50, 50), true, true},
        {wxRect(60, 150, 40, 50), true, true},  // right and bottom edges on the guides
        {wxRect(61, 151, 40, 50), false, false},
        {wxRect(100, 199, 20, 20), true, false},
    };
    for (const Case& c : cases) {
        int x = 100, y = 200;
        ASSERT_TRUE(m_guides.SnapX(x));
        ASSERT_TRUE(m_guides.SnapY(y));
        m_guides.SetMovingRect(c.rect);
        EXPECT_EQ(m_guides.GetActiveX() != nullptr, c.keepsX) << c.rect.x << ", " << c.rect.width;
        EXPECT_EQ(m_guides.GetActiveY() != nullptr, c.keepsY) << c.rect.y << ", " << c.rect.height;
        EXPECT_EQ(m_guides.GetMovingRect(), c.rect);
    }
    m_guides.Clear();
    EXPECT_TRUE(m_guides.GetXGuides().empty());
    EXPECT_TRUE(m_guides.GetYGuides().empty());
    EXPECT_EQ(m_guides.GetActiveX(), nullptr);
}

// An active guide without a box runs across the whole reference area as a
// black line between two white ones.
TEST_F(GuidelineDecoratorTest, DrawsTheThreeLineGuideAcrossTheArea)
{
    m_guides.AddX(100, 10, 100, nullptr);
    m_guides.AddY(300, 10, 300, nullptr);
    int x = 100, y = 300;
    m_guides.SnapX(x);
    m_guides.SnapY(y);
    EXPECT_EQ(BlackPixels(Draw()), 0) << "no reference area: no drag runs";

    m_guides.SetReferenceArea(&m_unit);
    const wxImage picture = Draw();
    const int gx = 50 + 50, gy = 40 + 150; // lround(line × 0.5) + origin
    for (int along : {45, 120, 335}) {
        EXPECT_EQ(PixelAt(picture, gx, along), kBlack) << along;
        EXPECT_EQ(PixelAt(picture, gx - 1, along), *wxWHITE) << along;
        EXPECT_EQ(PixelAt(picture, gx + 1, along), *wxWHITE) << along;
        EXPECT_EQ(PixelAt(picture, gx + 2, along), MarkedUnit::Fill()) << along;
    }
    for (int along : {55, 300, 445}) {
        EXPECT_EQ(PixelAt(picture, along, gy), kBlack) << along;
        EXPECT_EQ(PixelAt(picture, along, gy - 1), *wxWHITE) << along;
        EXPECT_EQ(PixelAt(picture, along, gy + 1), *wxWHITE) << along;
    }
    EXPECT_EQ(PixelAt(picture, gx, 345), *wxWHITE) << "the line ends with the area";
    EXPECT_EQ(PixelAt(picture, 455, gy), *wxWHITE);
}

// With a box, the line runs from 1 cm before the nearer start to 1 cm past
// the farther end of the guide's box and the dragged box, shifted by the
// first page's offset.
TEST_F(GuidelineDecoratorTest, AGuideOfABoxSpansBothBoxes)
{
    ImageElement box(*m_root, 200, 100, 100, 50);
    m_unit.SetFirstPageOffset(wxPoint(0, 20));
    m_guides.AddX(200, 10, 200, &box);
    m_guides.SetReferenceArea(&m_unit);
    int x = 195;
    ASSERT_TRUE(m_guides.SnapX(x));
    m_guides.SetMovingRect(wxRect(200, 300, 80, 60));
    const wxImage picture = Draw();
    // From (100 + 20 - 120) × 0.5 + 40 = 40 to (360 + 20 + 120) × 0.5 + 40 = 290.
    const int gx = 50 + 100;
    EXPECT_EQ(PixelAt(picture, gx, 42), kBlack);
    EXPECT_EQ(PixelAt(picture, gx, 288), kBlack);
    EXPECT_EQ(PixelAt(picture, gx, 295), MarkedUnit::Fill());
}

// The line must lie strictly inside the reference area; a guide at line -1
// snaps but is never drawn.
TEST_F(GuidelineDecoratorTest, OnlyLinesStrictlyInsideTheAreaAreDrawn)
{
    m_guides.SetReferenceArea(&m_unit);
    struct Case {
        int line;
        bool drawn;
    };
    const Case cases[] = {{0, false}, {2, true}, {-1, false}, {800, false}, {798, true}};
    for (const Case& c : cases) {
        m_guides.Clear();
        m_guides.AddX(100, 0, c.line, nullptr);
        int x = 100;
        ASSERT_TRUE(m_guides.SnapX(x));
        EXPECT_EQ(BlackPixels(Draw()) > 0, c.drawn) << "line " << c.line;
    }
    for (const Case& c : cases) {
        m_guides.Clear();
        m_guides.AddY(100, 0, c.line * 3 / 4, nullptr); // the area is 600 layout units high
        int y = 100;
        ASSERT_TRUE(m_guides.SnapY(y));
        EXPECT_EQ(BlackPixels(Draw()) > 0, c.drawn) << "line " << c.line * 3 / 4;
    }
}

TEST_F(GuidelineDecoratorTest, DrawsNothingWithoutAUnit)
{
    GuidelineDecorator alone(*m_root);
    alone.AddX(100, 10, 100, nullptr);
    int x = 100;
    alone.SnapX(x);
    alone.SetReferenceArea(&m_unit);
    wxImage picture = Canvas(kCanvas.x, kCanvas.y);
    AGGContext context(&picture, wxRect(kCanvas));
    alone.Render(context, kRenderEditing);
    EXPECT_EQ(CountPixelsNot(picture, *wxWHITE), 0);
}
