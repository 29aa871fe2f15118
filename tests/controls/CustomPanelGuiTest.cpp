/*
 * Creates a CustomPanel under a frame with its own font and colours, and checks that the panel
 * takes these from the frame, keeps its style pointer, name and own label, and carries its class
 * information.
 */
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"

#include "support/windows/FixtureResources.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

TEST(CustomPanelGuiTest, TakesItsParentsLookAndKeepsItsOwnLabel)
{
    // The fixture resources must be in place before GuiStyle and FixtureColour are used.
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Rahmen");
    const wxFont parentFont = style.GetFont().Bold();
    frame->SetFont(parentFont);
    frame->SetForegroundColour(FixtureColour("headline"));
    frame->SetBackgroundColour(FixtureColour("leftBackground"));
    auto* panel = new CustomPanel(&style, frame, 6001, wxDefaultPosition, wxDefaultSize, "seite");

    EXPECT_EQ(panel->GetStyle(), &style);
    EXPECT_EQ(panel->GetName(), "seite");
    EXPECT_EQ(panel->GetFont(), parentFont);
    EXPECT_EQ(panel->GetForegroundColour(), FixtureColour("headline"));
    EXPECT_EQ(panel->GetBackgroundColour(), FixtureColour("leftBackground"));
    // HasFlag is true when any one of the three bits is in the style.
    EXPECT_TRUE(panel->HasFlag(wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE));
    EXPECT_EQ(panel->GetLabel(), "");
    panel->SetLabel("Ihre Bestellung");
    EXPECT_EQ(panel->GetLabel(), "Ihre Bestellung");
    EXPECT_TRUE(wxString(panel->GetClassInfo()->GetClassName()) == "CustomPanel");
    EXPECT_TRUE(panel->IsKindOf(wxCLASSINFO(wxPanel)));
    // A top-level window's Destroy is deferred; handling pending events afterwards lets the frame
    // go before the test ends.
    frame->Destroy();
    HandlePendingEvents();
}
