/*
 * Checks the info panel's minimum size and drawing on a styled frame. The fixture creates one
 * panel under the frame from StyledFrameTest. The size tests compare GetMinSize with text extents
 * measured in the panel's own font. They also compare it with a second panel that gets the same
 * settings from scratch, which catches sizes cached from earlier settings. The paint test draws
 * the panel into a picture and inspects its pixels.
 */
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"

#include "support/windows/FixtureResources.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/TestBitmaps.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

namespace {
const wxColour kBitmapColour(40, 120, 200);

class InfoPanelGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // If the base setup failed, the frame or style may not exist, so the panel is not created.
        if (HasFatalFailure())
            return;
        // The panel is a child of the frame, so the frame owns it and deletes it.
        m_panel = new InfoPanel(m_style.get(), m_frame, 6004);
    }

    // The toolkit's own measure of a text in the panel's font.
    wxSize TextExtent(const wxString& text) const
    {
        wxBitmap bitmap(8, 8);
        wxMemoryDC dc(bitmap);
        dc.SetFont(m_panel->GetFont());
        return dc.GetTextExtent(text);
    }

    InfoPanel* m_panel = nullptr;
};

TEST_F(InfoPanelGuiTest, MinimumLineCountAndMarginSetTheHeight)
{
    m_panel->SetText("Eine Zeile");
    m_panel->m_margin = 4;
    m_panel->m_minLineCount = 3;
    // "dtqg" has both ascenders and descenders, so its height is one full line.
    const int lineHeight = TextExtent("dtqg").y;
    ASSERT_GT(lineHeight, 0);
    // The margin is added on both sides: width = text + 2 * 4 and height = 3 lines + 2 * 4.
    EXPECT_EQ(m_panel->GetMinSize(), wxSize(TextExtent("Eine Zeile").x + 8, 3 * lineHeight + 8));
    m_panel->SetMaxSize(wxSize(-1, 40));
    // A maximum height caps the minimum height, here at 40.
    EXPECT_EQ(m_panel->GetMinSize().y, 40);
}

TEST_F(InfoPanelGuiTest, TextWrapsAtTheMaximumWidthOnly)
{
    const wxString text = "Ihre Bilder werden auf die Seiten verteilt und lassen sich danach verschieben.";
    m_panel->SetText(text);
    const wxSize unwrapped = m_panel->GetMinSize();
    // With no margin set and no width limit, the minimum size is exactly the extent of the single
    // line.
    EXPECT_EQ(unwrapped, TextExtent(text));
    m_panel->SetMaxSize(wxSize(150, -1));
    const wxSize wrapped = m_panel->GetMinSize();
    EXPECT_LE(wrapped.x, 150);
    // Capped at 150 px, the sentence must break into at least three lines.
    EXPECT_GE(wrapped.y, 3 * unwrapped.y);
}

TEST_F(InfoPanelGuiTest, OwnMinimumSizeWins)
{
    m_panel->SetText("kurz");
    m_panel->SetMinSize(wxSize(200, 100));
    // A minimum size set explicitly replaces the measured one.
    EXPECT_EQ(m_panel->GetMinSize(), wxSize(200, 100));
}

// The minimum size, asked again after any change it depends on, is the one a
// panel measuring the same settings for the first time gives.
TEST_F(InfoPanelGuiTest, MinimumSizeFollowsEveryChangeItDependsOn)
{
    const wxFont font = m_panel->GetFont();
    // The steps add up: step n applies every change up to n. The font is captured once, so steps 4
    // to 6 scale the original font instead of compounding the scaling.
    const auto apply = [&font](InfoPanel& panel, int step) {
        panel.SetText(step < 1 ? "Kurz" : "Ihre Bilder werden auf die Seiten verteilt und lassen sich verschieben.");
        if (step >= 2)
            panel.SetMaxSize(wxSize(160, -1));
        if (step >= 3)
            panel.m_minLineCount = 8;
        if (step >= 4)
            panel.SetFont(step < 6 ? font.Scaled(1.5f) : font.Scaled(1.5f).Bold());
        if (step >= 5)
            panel.GetTextBlock().SetLineHeight(200);
    };
    const char* const steps[] = {"short text", "long text", "maximum width", "minimum lines",
                                 "larger font", "line height", "bold font"};
    wxSize previous;
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(steps[step]);
        apply(*m_panel, step);
        const wxSize asked = m_panel->GetMinSize();
        // The fresh panel has no id and is destroyed at the end of each step, so only m_panel
        // carries state from one step to the next.
        auto* fresh = new InfoPanel(m_style.get(), m_frame);
        apply(*fresh, step);
        EXPECT_EQ(asked, fresh->GetMinSize());
        EXPECT_NE(asked, previous) << "each step changes the size";
        previous = asked;
        fresh->Destroy();
    }
}

// The text is written in the panel's colour within the margin, over the bitmap.
TEST_F(InfoPanelGuiTest, TextIsDrawnOverTheBitmapInsideTheMargin)
{
    m_panel->SetBitmap(SolidBitmap(wxSize(200, 60), kBitmapColour));
    m_panel->SetFont(m_panel->GetFont().Scaled(2.0f).Bold());
    m_panel->SetText("HHHH");
    m_panel->m_margin = 10;
    const PaintedPicture picture(wxSize(200, 60),
                                 [this](wxDC& dc, const wxRect& rect) { m_panel->Draw(dc, rect); });
    const wxColour text = FixtureColour("text");
    int inked = 0;
    // Counts text-coloured pixels only inside the 10 px margin of the 200x60 picture.
    for (int y = 10; y < 50; ++y) {
        for (int x = 10; x < 190; ++x)
            inked += ColoursMatch(picture.At(x, y), text) ? 1 : 0;
    }
    EXPECT_GT(inked, 50);
    // The top and left margin strips must be pure bitmap colour: the bitmap is drawn underneath,
    // and no text falls into the margin.
    EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 200, 10), kBitmapColour));
    EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 10, 60), kBitmapColour));
}
}
