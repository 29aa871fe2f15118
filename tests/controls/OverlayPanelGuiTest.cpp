/*
 * Checks that the overlay panel paints its bitmap and then an overlay bitmap centred on a given
 * point. The panel is drawn into pictures of solid-coloured bitmaps, so exact pixel edges can be
 * checked, including an overlay clipped at the origin.
 */
#include "controls/GuiStyle.h"
#include "controls/OverlayPanel.h"

#include "support/windows/FixtureResources.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/TestBitmaps.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {
const wxColour kBitmapColour(40, 120, 200);
const wxColour kOverlayColour(200, 160, 40);
}

TEST(OverlayPanelGuiTest, OverlayIsCentredOnItsPoint)
{
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Overlay");
    auto* panel = new OverlayPanel(&style, frame);
    panel->SetBitmap(SolidBitmap(wxSize(200, 100), kBitmapColour));
    const auto paint = [panel](wxDC& dc, const wxRect& rect) { panel->Draw(dc, rect); };
    // Without an overlay, the bitmap fills the whole picture.
    EXPECT_TRUE(PaintedPicture(wxSize(200, 100), paint).IsFilled(wxRect(0, 0, 200, 100), kBitmapColour));

    // 21 x 21 at (100, 50): its top-left corner at (90, 40).
    panel->SetOverlay(SolidBitmap(wxSize(21, 21), kOverlayColour), wxPoint(100, 50));
    const PaintedPicture picture(wxSize(200, 100), paint);
    // The overlay covers 90 to 110 in x and 40 to 60 in y; the three checks that follow, one pixel
    // past each edge, must still show the bitmap.
    EXPECT_TRUE(picture.IsFilled(wxRect(90, 40, 21, 21), kOverlayColour));
    EXPECT_TRUE(picture.HasColourAt(89, 40, kBitmapColour));
    EXPECT_TRUE(picture.HasColourAt(90, 39, kBitmapColour));
    EXPECT_TRUE(picture.HasColourAt(111, 61, kBitmapColour));

    // An odd overlay centred on the origin: halves truncated toward zero.
    panel->SetOverlay(SolidBitmap(wxSize(5, 5), kOverlayColour), wxPoint(0, 0));
    const PaintedPicture corner(wxSize(200, 100), paint);
    // A 5x5 overlay has a half of 5 / 2 = 2, so its corner lands at (-2, -2) and only a 3x3 part
    // shows.
    EXPECT_TRUE(corner.IsFilled(wxRect(0, 0, 3, 3), kOverlayColour));
    EXPECT_TRUE(corner.HasColourAt(3, 3, kBitmapColour));
    frame->Destroy();
    // Destroy defers deleting a top-level window, so the pending events are handled before the
    // test ends.
    HandlePendingEvents();
}
