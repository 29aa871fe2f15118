/*
 * Checks the five control decorators: where each places the control it frames and what its Draw
 * paints. Draw is rendered alone over white into a PaintedPicture and probed pixel by pixel.
 * Attach gives a decorator a plain panel as its control, sizes it to 400 x 300 and lays it out, so
 * control rectangles are read after layout. After a label change the tests call Layout again
 * before reading where the control now sits. The tests cover a rounded frame with and without a
 * title, a plate with square top corners, a folder tab that widens for its label, a caption taking
 * the foreground colour, and a bitmap frame whose left piece follows the inner area.
 */
#include "controls/BitmapPanel.h"
#include "controls/ControlDecorator1.h"
#include "controls/ControlDecorator2.h"
#include "controls/ControlDecorator3.h"
#include "controls/ControlDecorator4.h"
#include "controls/ControlDecorator5.h"

#include "support/windows/FixtureResources.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/StyledFrameTest.h"

#include "catalogue/ResourceRegistry.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

namespace {
class ControlDecoratorGuiTest : public StyledFrameTest
{
protected:
    // The frame drawn alone over white: the corners the paint handler
    // would clear to the parent's colour stay white.
    static PaintedPicture Painted(ControlDecorator* frame, const wxSize& size)
    {
        return PaintedPicture(
            size, [frame](wxDC& dc, const wxRect& rect) { frame->Draw(dc, rect); }, true);
    }

    // A framed control in a 400 x 300 frame, laid out.
    template <typename Frame>
    wxWindow* Attach(Frame* frame)
    {
        auto* control = new wxPanel(frame);
        // The control is handed over before SetSize and Layout, so the layout that follows places
        // it.
        frame->SetControl(control);
        frame->SetSize(400, 300);
        frame->Layout();
        return control;
    }
};

// The factory's parameters in a 400 x 300 window.
TEST_F(ControlDecoratorGuiTest, RoundedFrameWithAndWithoutTitle)
{
    // Traced on the plain frame: x = 15 stays white, 16 is the outer border, 17 and 18 the inner
    // border, and the background starts at 19. The control starts 27 in on each side, so it is 400
    // - 54 = 346 wide and 300 - 54 = 246 high.
    auto* frame = new ControlDecorator1(16, 26, 2, 16, 8, m_style.get(), m_frame);
    EXPECT_EQ(frame->GetBackgroundColour(), FixtureColour("dialogBackground"));
    EXPECT_EQ(frame->GetForegroundColour(), FixtureColour("dialogText"));
    wxWindow* control = Attach(frame);
    EXPECT_EQ(control->GetRect(), wxRect(27, 27, 346, 246));

    const PaintedPicture plain = Painted(frame, wxSize(400, 300));
    EXPECT_TRUE(plain.HasColourAt(15, 150, *wxWHITE));
    EXPECT_TRUE(plain.HasColourAt(16, 150, FixtureColour("dialogOuterBorder")));
    EXPECT_TRUE(plain.IsFilled(wxRect(17, 100, 2, 100), FixtureColour("dialogInnerBorder")));
    EXPECT_TRUE(plain.IsFilled(wxRect(19, 100, 362, 100), FixtureColour("dialogBackground")));
    EXPECT_TRUE(plain.HasColourAt(200, 17, FixtureColour("dialogInnerBorder")));
    EXPECT_TRUE(plain.HasColourAt(200, 19, FixtureColour("dialogBackground")));
    EXPECT_TRUE(plain.HasColourAt(200, 283, FixtureColour("dialogOuterBorder")));

    frame->SetLabel("Bild bearbeiten");
    frame->Layout();
    // With a title the control moves down by the 26-pixel bar, 27 + 26 = 53, and its height
    // shrinks to 246 - 26 = 220.
    EXPECT_EQ(control->GetRect(), wxRect(27, 53, 346, 220));
    const PaintedPicture titled = Painted(frame, wxSize(400, 300));
    EXPECT_TRUE(titled.IsFilled(wxRect(300, 17, 50, 26), FixtureColour("dialogTitleBackground")));
    // Below the bar, at 17 + 26 = 43, a 2-pixel inner border line separates the title from the
    // body.
    EXPECT_TRUE(titled.IsFilled(wxRect(300, 43, 50, 2), FixtureColour("dialogInnerBorder")));
    EXPECT_TRUE(titled.HasColourAt(300, 45, FixtureColour("dialogBackground")));
    // The title stands on its bar, moved in by the outer inset: at
    // (16 + 20, 16 + 6), nothing of it above the bar.
    const auto inked = [&titled](int top, int bottom) {
        // Counts title-text pixels in columns 20 to 199 of the given rows, with a colour tolerance
        // of 40, so antialiased text is counted without exact pixel values.
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 20; x < 200; ++x)
                count += ColoursMatch(titled.At(x, y), FixtureColour("dialogTitleText"), 40) ? 1 : 0;
        }
        return count;
    };
    // More than 20 inked pixels on the bar rows and none above row 17 place the text on the bar.
    EXPECT_GT(inked(17, 43), 20);
    EXPECT_EQ(inked(0, 17), 0);
    // (34, 30) lies left of where the text starts at x = 36, so it still shows the bar.
    EXPECT_TRUE(titled.HasColourAt(34, 30, FixtureColour("dialogTitleBackground")));

    frame->SetLabel("");
    frame->Layout();
    // An empty label removes the bar and restores the untitled placement.
    EXPECT_EQ(control->GetRect(), wxRect(27, 27, 346, 246));
}

TEST_F(ControlDecoratorGuiTest, PlateWithSquareUpperCorners)
{
    auto* frame = new ControlDecorator2(12, 12, m_style.get(), m_frame);
    frame->SetBackgroundColour(FixtureColour("leftBackground"));
    wxWindow* control = Attach(frame);
    // Insets of 12 on every side: 400 - 24 = 376 by 300 - 24 = 276.
    EXPECT_EQ(control->GetRect(), wxRect(12, 12, 376, 276));
    const PaintedPicture rounded = Painted(frame, wxSize(400, 300));
    // The top-left pixel stays white while that corner is rounded and takes the plate colour once
    // both top flags are set; the bottom-left corner stays rounded either way.
    EXPECT_TRUE(rounded.HasColourAt(0, 0, *wxWHITE));
    EXPECT_TRUE(rounded.HasColourAt(200, 150, FixtureColour("leftBackground")));
    frame->m_squareTopLeft = true;
    frame->m_squareTopRight = true;
    const PaintedPicture square = Painted(frame, wxSize(400, 300));
    EXPECT_TRUE(square.HasColourAt(0, 0, FixtureColour("leftBackground")));
    EXPECT_TRUE(square.HasColourAt(399, 0, FixtureColour("leftBackground")));
    EXPECT_TRUE(square.HasColourAt(0, 299, *wxWHITE));
}

TEST_F(ControlDecoratorGuiTest, FolderFrameTabWidensForItsLabel)
{
    auto* frame = new ControlDecorator3(26, 2, 4, 4, m_style.get(), m_frame);
    wxWindow* control = Attach(frame);
    // The sides leave 11 each, and the control starts at y = 50, below the tab row.
    EXPECT_EQ(control->GetRect(), wxRect(11, 50, 378, 226));
    // The tab: a third of the width between the insets (130), then slanted.
    const PaintedPicture plain = Painted(frame, wxSize(400, 300));
    // With no label the tab spans a third (130): (100, 15) lies on it, and (180, 8), past the
    // slant, stays white.
    EXPECT_TRUE(plain.HasColourAt(100, 15, FixtureColour("dialogTitleBackground")));
    EXPECT_TRUE(plain.HasColourAt(180, 8, *wxWHITE));
    // The right border is matched with a wider tolerance of 60.
    EXPECT_TRUE(plain.HasColourAt(395, 150, FixtureColour("dialogOuterBorder"), 60));

    // A label wider than a third: the tab is its width plus half the tab
    // height; probed on the top row between the text's end and the slant.
    const wxString label = "Eine lange Beschriftung des Rahmens";
    frame->SetLabel(label);
    // The label is measured in a memory DC with the frame's font, so the probes can be placed
    // relative to its real width.
    wxBitmap scratch(8, 8);
    wxMemoryDC measure(scratch);
    measure.SetFont(frame->GetFont());
    const int textWidth = measure.GetTextExtent(label).x;
    // The label must be wider than the 130-pixel third for the widened tab to apply; 13 is half of
    // the 26-pixel tab height.
    ASSERT_GT(textWidth + 13, 130);
    const PaintedPicture wide = Painted(frame, wxSize(400, 300));
    // On the top row, textWidth + 30 still lies on the tab and textWidth + 45 lies beyond its
    // slant.
    EXPECT_TRUE(wide.HasColourAt(textWidth + 30, 6, FixtureColour("dialogTitleBackground")));
    EXPECT_TRUE(wide.HasColourAt(textWidth + 45, 6, *wxWHITE));
}

TEST_F(ControlDecoratorGuiTest, CaptionTakesTheForegroundAsBackground)
{
    auto* frame = new ControlDecorator4(12, 12, m_style.get(), m_frame);
    wxStaticText* caption = frame->GetCaption();
    // A new caption holds a single space until a label is set.
    EXPECT_EQ(caption->GetLabel(), " ");
    EXPECT_EQ(caption->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(caption->GetForegroundColour(), FixtureColour("dialogText"));
    const wxColour before = caption->GetBackgroundColour();
    frame->SetLabel("Motive");
    EXPECT_EQ(caption->GetLabel(), "Motive");
    // Setting the label leaves the caption's background unchanged; only the frame's
    // SetForegroundColour reaches the caption's background.
    EXPECT_EQ(caption->GetBackgroundColour(), before);
    frame->SetForegroundColour(FixtureColour("rightBackground"));
    EXPECT_EQ(caption->GetBackgroundColour(), FixtureColour("rightBackground"));
    wxWindow* control = Attach(frame);
    // Right below the caption, the margin under the control.
    EXPECT_EQ(control->GetPosition().y, caption->GetRect().GetBottom() + 1);
    EXPECT_EQ(control->GetRect().GetBottom() + 1, 300 - 12);
    // The bottom margin at y = 290 is painted in the colour set as the frame's foreground.
    EXPECT_TRUE(Painted(frame, wxSize(400, 300)).HasColourAt(200, 290, FixtureColour("rightBackground")));
}

TEST_F(ControlDecoratorGuiTest, LeftPieceFollowsTheBottomOfTheInnerArea)
{
    const wxBitmap& left = *ResourceRegistry::GetBitmap("dialog-left");
    auto* frame = new ControlDecorator5(*ResourceRegistry::GetBitmap("dialog-top"),
                                        *ResourceRegistry::GetBitmap("dialog-bottom"), left, 4, m_style.get(),
                                        m_frame);
    // The left piece exists only once a control is attached.
    EXPECT_EQ(frame->GetLeftPiece(), nullptr);
    wxWindow* control = Attach(frame);
    BitmapPanel* piece = frame->GetLeftPiece();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->GetSize(), left.GetSize());
    const int top = ResourceRegistry::GetBitmap("dialog-top")->GetHeight();
    // The control sits 4 in from the left and 4 below the top bitmap.
    EXPECT_EQ(control->GetPosition(), wxPoint(4, top + 4));
    // The piece's bottom stays 4 below the control's bottom, both before and after the frame is
    // resized to 500 high.
    EXPECT_EQ(piece->GetRect().GetBottom() + 1, control->GetRect().GetBottom() + 1 + 4);
    frame->SetSize(400, 500);
    EXPECT_EQ(piece->GetRect().GetBottom() + 1, control->GetRect().GetBottom() + 1 + 4);
    EXPECT_EQ(piece->GetPosition().x, 0);
}
}
