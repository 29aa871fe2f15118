/*
 * Checks that RenderContext turns toolkit pens, brushes and fonts into calls on its plain colour
 * and font setters, and how Renderable keeps its bounds and scale. A strict mock fails on any call
 * that was not expected, so each test also proves that nothing beyond the expected setter is
 * forwarded.
 */
#include "MockRenderContext.h"
#include "render/Renderable.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <gtest/gtest.h>

using testing::Eq;
using testing::StrictMock;

TEST(RenderContextTest, ToolkitPenAndBrushForwardToColourSetters)
{
    StrictMock<MockRenderContext> context;
    wxPen pen(wxColour(1, 2, 3), 4);
    pen.SetJoin(wxJOIN_BEVEL);
    pen.SetCap(wxCAP_BUTT);
    EXPECT_CALL(context, SetPen(Eq(wxColour(1, 2, 3)), 4, 120, 132));
    // The qualified call runs RenderContext's own conversion rather than any override, so the mock
    // sees only the setter it forwards to.
    context.RenderContext::SetWxPen(pen);

    EXPECT_CALL(context, SetFillColour(Eq(wxColour(9, 8, 7))));
    context.RenderContext::SetWxBrush(wxBrush(wxColour(9, 8, 7)));
}

TEST(RenderContextTest, ToolkitFontForwardsFaceSizeStyleAndWeight)
{
    StrictMock<MockRenderContext> context;
    wxFont font(wxFontInfo(14).FaceName("DejaVu Serif").Bold().Italic().Underlined());
    EXPECT_CALL(context, SetFont(wxString("DejaVu Serif"), 14, 93, 700, true));
    // Face name and size arrive as given; the bold and italic settings reach SetFont as numbers.
    context.RenderContext::SetWxFont(font);
}

namespace {

class Box : public Renderable
{
public:
    void Render(RenderContext& context, int) override { context.DrawRectangle(m_bounds); }
};

}

TEST(RenderableTest, SetBoundsResetsScale)
{
    Box box;
    // The scale is the smaller of the two ratios, min(100 / 400, 100 / 300) = 0.25.
    box.FitLogicalSize(wxRect(0, 0, 100, 100), wxSize(400, 300));
    EXPECT_DOUBLE_EQ(box.GetScale(), 0.25);
    box.SetBounds(wxRect(1, 2, 3, 4));
    EXPECT_DOUBLE_EQ(box.GetScale(), 1.0);
    EXPECT_EQ(box.GetBounds(), wxRect(1, 2, 3, 4));
}

TEST(RenderableTest, FitLogicalSizeCentresOrOnlyMoves)
{
    Box box;
    box.FitLogicalSize(wxRect(10, 10, 100, 100), wxSize(400, 300));
    // 400 × 300 at 0.25 is 100 × 75, centred in the 100-high rect: y = 10 + (100 − 75) / 2 = 22.
    EXPECT_EQ(box.GetBounds(), wxRect(10, 22, 100, 75));
    EXPECT_DOUBLE_EQ(box.GetScale(), 0.25);

    // Same device size as the bounds: only the position follows.
    box.FitLogicalSize(wxRect(50, 60, 100, 75), wxSize(10, 10));
    EXPECT_EQ(box.GetBounds(), wxRect(50, 60, 100, 75));
    // The scale stays 0.25 although the device size is now 10 × 10.
    EXPECT_DOUBLE_EQ(box.GetScale(), 0.25);

    StrictMock<MockRenderContext> context;
    EXPECT_CALL(context, DrawRectangle(Eq(wxRect(50, 60, 100, 75))));
    box.Render(context, 1);
}
