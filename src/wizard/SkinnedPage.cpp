/*
 * Lays out the shared skinned page. Build puts a background bitmap panel into the page's sizer,
 * then places the heading bitmap and the corner button on that panel at fixed pixel positions.
 * AddRoundButton makes the 63 x 63 bitmap buttons.
 */
#include "wizard/SkinnedPage.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/BitmapPanel.h"
#include "controls/CustomButton1.h"
#include "controls/GuiStyle.h"

#include <wx/sizer.h>

namespace {
const wxPoint kHeadingPosition(0, 250);
const wxSize kHeadingSize(900, 88);
const wxPoint kCornerPosition(47, 549);
const wxSize kRoundButtonSize(63, 63);
}

namespace SkinnedPage {

const wxPoint kChoicePosition(64, 371);

BitmapPanel* Build(const GuiStyle* style, wxWindow* page, const char* heading, int cornerId)
{
    auto* background = new BitmapPanel(style, page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "BitmapPanel");
    background->SetBitmap(*ResourceRegistry::GetBitmap("dialog-bg1"));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(background, 1, wxEXPAND);
    // The sizer adds the background with proportion 1 and wxEXPAND, so it stretches with the page.
    page->SetSizer(sizer);

    auto* headingPanel = new BitmapPanel(style, background, wxID_ANY, kHeadingPosition, kHeadingSize, "BitmapPanel");
    headingPanel->SetBitmap(*ResourceRegistry::GetBitmap(heading));
    // Both states use the "button-cancel" bitmaps whatever cornerId is; the id alone decides what
    // a click does. At (47, 549) the button covers x 47 to 110 and y 549 to 612.
    AddRoundButton(style, background, cornerId, "button-cancel", "button-cancel", kCornerPosition);
    return background;
}

CustomButton1* AddRoundButton(const GuiStyle* style, wxWindow* background, int id, const char* normal,
                              const char* active, const wxPoint& position)
{
    CustomButton1* button = style->CreateBitmapButton(background, id, wxString(), normal, active, wxString());
    button->SetPosition(position);
    button->SetSize(kRoundButtonSize);
    return button;
}

} // namespace SkinnedPage
