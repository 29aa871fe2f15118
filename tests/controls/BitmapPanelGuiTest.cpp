/*
 * Exercises BitmapPanel inside a styled test frame: its size limits under each size mode, how a
 * new bitmap reaches the layout, and how Draw paints the background, a skin, an aligned or tiled
 * bitmap and a masked one. It also checks how a press turns into a click. SetUp builds a fresh
 * panel after the base fixture, so m_style and m_frame already exist when it runs. Drawing is
 * checked by rendering Draw into a PaintedPicture and probing pixel colours, not by showing the
 * window. The size-mode and press tests build panels of their own, so the fixture panel's state
 * does not reach them.
 */
#include "controls/BitmapPanel.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/OverlayPanel.h"

#include "support/windows/CommandRecorder.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/TestBitmaps.h"
#include "support/windows/WindowEvents.h"

#include "catalogue/ResourceRegistry.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <functional>
#include <memory>

namespace {
// Solid fill for test bitmaps, distinct from the fixture background so a probe can tell bitmap
// pixels from background ones.
const wxColour kBitmapColour(40, 120, 200);
// Second colour for EdgedBitmap, so the tiling test can tell a tile's start from its fill.
const wxColour kEdgeColour(200, 40, 120);

class BitmapPanelGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // After a fatal failure in the base SetUp, m_style or m_frame may be unusable, so no panel
        // is built.
        if (HasFatalFailure())
            return;
        // As a child of m_frame, the panel is destroyed with the frame rather than by the fixture.
        m_panel = new BitmapPanel(m_style.get(), m_frame, 6003);
    }

    // What the panel's Draw paints into a picture of size.
    PaintedPicture Painted(const wxSize& size)
    {
        // The lambda captures this, so each picture draws m_panel with whatever bitmap, mode and
        // alignment the test has set by then.
        return PaintedPicture(size, [this](wxDC& dc, const wxRect& rect) { m_panel->Draw(dc, rect); });
    }

    BitmapPanel* m_panel = nullptr;
};

// One row of the size-mode table: the mode value, whether a bitmap is set, and the minimum and
// maximum sizes expected.
struct SizeModeCase
{
    int mode;
    bool bitmap;
    wxSize min;
    wxSize max;
};

TEST_F(BitmapPanelGuiTest, SizeModesTakeLimitsFromTheBitmapWhileOneIsSet)
{
    // The panel's own limits and a bitmap size that differs from both, so each expected value
    // shows which source it came from.
    const wxSize own(50, 40);
    const wxSize ownMax(300, 200);
    const wxSize bitmap(120, 80);
    m_panel->SetMinSize(own);
    m_panel->SetMaxSize(ownMax);
    // Reading the table: mode 1 takes both limits from the bitmap, 2 only the minimum and 3 only
    // the maximum, while 0, the unknown 7 and -1 keep the panel's own. Without a bitmap every mode
    // falls back to 50 x 40 and 300 x 200.
    const SizeModeCase cases[] = {
        {0, true, own, ownMax},      {1, true, bitmap, bitmap}, {2, true, bitmap, ownMax},
        {3, true, own, bitmap},      {7, true, own, ownMax},    {-1, true, own, ownMax},
        {1, false, own, ownMax},     {2, false, own, ownMax},   {3, false, own, ownMax},
    };
    for (const SizeModeCase& row : cases) {
        // A fresh panel per row, so a bitmap set in one row cannot leak into the rows without one.
        BitmapPanel* panel = new BitmapPanel(m_style.get(), m_frame);
        panel->SetMinSize(own);
        panel->SetMaxSize(ownMax);
        if (row.bitmap)
            panel->SetBitmap(SolidBitmap(bitmap, kBitmapColour));
        // The mode is written to the member after SetBitmap, so the getters must read it at call
        // time rather than when the bitmap is set.
        panel->m_sizeMode = row.mode;
        EXPECT_EQ(panel->GetMinSize(), row.min) << "mode " << row.mode << (row.bitmap ? "" : " without bitmap");
        EXPECT_EQ(panel->GetMaxSize(), row.max) << "mode " << row.mode << (row.bitmap ? "" : " without bitmap");
    }
}

TEST_F(BitmapPanelGuiTest, NewBitmapResizesThePanelAtTheParentsNextLayout)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel);
    m_frame->SetSizer(sizer);
    // kBitmapSize makes the panel's limits follow the bitmap, and the sizer reads those limits on
    // Layout.
    m_panel->m_sizeMode = BitmapPanel::kBitmapSize;
    m_panel->SetBitmap(SolidBitmap(wxSize(120, 80), kBitmapColour));
    m_frame->Layout();
    EXPECT_EQ(m_panel->GetSize(), wxSize(120, 80));
    m_panel->SetBitmap(SolidBitmap(wxSize(60, 40), kBitmapColour));
    // SetBitmap alone does not resize the panel: it keeps 120 x 80 until the parent lays out
    // again.
    EXPECT_EQ(m_panel->GetSize(), wxSize(120, 80));
    m_frame->Layout();
    EXPECT_EQ(m_panel->GetSize(), wxSize(60, 40));
}

TEST_F(BitmapPanelGuiTest, UndecodableSkinGivesTheBlankBitmap)
{
    m_panel->m_sizeMode = BitmapPanel::kBitmapSize;
    m_panel->SetBitmap(*ResourceRegistry::GetBitmap("fixture-broken"));
    EXPECT_EQ(m_panel->GetMinSize(), wxSize(32, 32));
    m_panel->SetBitmap(*ResourceRegistry::GetBitmap("fixture-missing"));
    EXPECT_EQ(m_panel->GetMaxSize(), wxSize(32, 32));
}

TEST_F(BitmapPanelGuiTest, WithoutBitmapOnlyTheBackgroundIsPainted)
{
    const PaintedPicture picture = Painted(wxSize(40, 30));
    // With no bitmap set, every pixel of the 40 x 30 picture must be the fixture background.
    EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 40, 30), FixtureColour("background")));
}

TEST_F(BitmapPanelGuiTest, SkinBitmapIsDrawnInItsFixtureColour)
{
    m_panel->SetBitmap(*ResourceRegistry::GetBitmap("fm-folder"));
    // The probes follow the bitmap's own size: the picture is 10 pixels wider and taller, and the
    // right-hand strip must stay background.
    const wxSize size = m_panel->GetBitmap()->GetSize();
    const PaintedPicture picture = Painted(size + wxSize(10, 10));
    EXPECT_TRUE(picture.IsFilled(wxRect(size), FixtureColour("fm-folder")));
    EXPECT_TRUE(picture.IsFilled(wxRect(size.x, 0, 10, size.y + 10), FixtureColour("background")));
}

// One alignment row: the value written to m_alignment, the expected top-left corner of the bitmap,
// and whether it is drawn at all.
struct AlignmentCase
{
    int alignment;
    // The bitmap's top-left corner, or none drawn.
    wxPoint corner;
    bool drawn;
};

// A 30 x 30 bitmap in a 100 x 60 panel.
TEST_F(BitmapPanelGuiTest, AlignmentPlacesTheBitmap)
{
    const wxColour background = FixtureColour("background");
    m_panel->SetBitmap(SolidBitmap(wxSize(30, 30), kBitmapColour));
    // Traced for 100 x 60: 1 puts the bitmap at x = 100 - 30 = 70 on the top edge, and 2 centres
    // it at ((100 - 30) / 2, (60 - 30) / 2) = (35, 15). 0 and 4 leave it at the origin, and 5 or
    // -1 draw nothing.
    const AlignmentCase cases[] = {
        {0, {0, 0}, true}, {1, {70, 0}, true}, {2, {35, 15}, true}, {4, {0, 0}, true}, {5, {}, false}, {-1, {}, false},
    };
    for (const AlignmentCase& row : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << row.alignment);
        m_panel->m_alignment = row.alignment;
        const PaintedPicture picture = Painted(wxSize(100, 60));
        if (!row.drawn) {
            EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 100, 60), background));
            continue;
        }
        EXPECT_TRUE(picture.IsFilled(wxRect(row.corner, wxSize(30, 30)), kBitmapColour));
        // Just outside each corner of the bitmap.
        for (const wxPoint& outside : {row.corner + wxPoint(30, 0), row.corner + wxPoint(0, 30),
                                       row.corner + wxPoint(-1, 0), row.corner + wxPoint(29, 30)}) {
            // Points off the picture, such as (-1, 0) for a corner at the origin, give no valid
            // colour and are skipped.
            if (picture.At(outside.x, outside.y).IsOk()) {
                EXPECT_TRUE(picture.HasColourAt(outside.x, outside.y, background));
            }
        }
    }
}

// 30 x 30 into 100 x 50: four columns and two rows, the last clipped.
TEST_F(BitmapPanelGuiTest, TilingCoversThePanelFromItsOrigin)
{
    // The test expects kEdgeColour at each tile's top-left pixel and kBitmapColour 5 pixels in, so
    // the start of each tile can be located.
    m_panel->SetBitmap(EdgedBitmap(wxSize(30, 30), kBitmapColour, kEdgeColour));
    m_panel->m_alignment = BitmapPanel::kTiled;
    const PaintedPicture picture = Painted(wxSize(100, 50));
    // Tiles start at multiples of 30 from the origin: columns at 0, 30, 60 and 90, rows at 0 and
    // 30, with the last column cut at 100 and the last row cut at 50.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_TRUE(picture.HasColourAt(column * 30, row * 30, kEdgeColour));
            EXPECT_TRUE(picture.HasColourAt(column * 30 + 5, row * 30 + 5, kBitmapColour));
        }
    }
    // The bottom-right pixel lies (99 - 90, 49 - 30) = (9, 19) into the clipped last tile, so it
    // shows the fill, not the edge.
    EXPECT_TRUE(picture.HasColourAt(99, 49, kBitmapColour));
}

TEST_F(BitmapPanelGuiTest, MaskedPartsShowTheBackground)
{
    // The masked 10 x 10 square must let the background through, while the unmasked band above it
    // keeps the bitmap colour.
    m_panel->SetBitmap(MaskedBitmap(wxSize(30, 30), kBitmapColour, wxRect(10, 10, 10, 10)));
    const PaintedPicture picture = Painted(wxSize(40, 40));
    EXPECT_TRUE(picture.IsFilled(wxRect(10, 10, 10, 10), FixtureColour("background")));
    EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 30, 10), kBitmapColour));
}

// Each painted panel reports a press as one queued click under its id.
TEST_F(BitmapPanelGuiTest, PressGivesOneQueuedClick)
{
    using Make = std::function<BitmapPanel*(wxWindow*)>;
    const GuiStyle* style = m_style.get();
    // A BitmapPanel and two types built with the same arguments and used through a BitmapPanel
    // pointer, so one loop checks the same press behaviour for each.
    const Make makers[] = {
        [style](wxWindow* parent) { return new BitmapPanel(style, parent, 6003); },
        [style](wxWindow* parent) { return new InfoPanel(style, parent, 6003); },
        [style](wxWindow* parent) { return new OverlayPanel(style, parent, 6003); },
    };
    for (const Make& make : makers) {
        // A separate parent per maker means the recorder sees only this panel's commands, and
        // destroying the parent removes the panel before the next round.
        wxPanel* parent = new wxPanel(m_frame);
        BitmapPanel* panel = make(parent);
        SCOPED_TRACE(panel->GetClassInfo()->GetClassName());
        panel->SetSize(100, 50);
        {
            // The recorder lives in an inner scope, so it is gone before the parent is destroyed.
            CommandRecorder recorder(parent);
            EXPECT_TRUE(InjectMouseEvent(panel, wxEVT_LEFT_DOWN, wxPoint(60, 20)));
            // Nothing arrives synchronously: the click is queued from the mouse handler and
            // delivered only once pending events are handled.
            EXPECT_TRUE(recorder.GetCommands().empty()) << "handled inside the mouse handler";
            HandlePendingEvents();
            ASSERT_EQ(recorder.GetCommands().size(), 1u);
            const RecordedCommand& click = recorder.GetCommands()[0];
            EXPECT_EQ(click.type, wxEVT_BUTTON);
            EXPECT_EQ(click.id, 6003);
            EXPECT_EQ(click.object, panel);
            // The release adds no second command, so the press alone produces the click.
            SendMouseEvent(panel, wxEVT_LEFT_UP, wxPoint(60, 20));
            EXPECT_EQ(recorder.GetCommands().size(), 1u);
        }
        parent->Destroy();
    }
}
}
