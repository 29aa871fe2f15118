/*
 * Builds an order page's sizer tree and sets it on the page. The content sizer fills the middle,
 * and a right-aligned row of buttons sits below it. A horizontal sizer adds the fixed side margins
 * around both. LayOutStepPage makes the same call with the three fixed step buttons.
 */
#include "order/OrderPageLayout.h"

#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"
#include "dialogs/MainDialogPlugin.h"

#include <wx/sizer.h>

namespace {
constexpr int kGap = 20;
constexpr int kSideMargin = 40;
}

std::vector<CustomButton2*> LayOutOrderPage(MainDialogPlugin& page, wxSizer* content,
                                            std::initializer_list<OrderPageButton> buttons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The leading stretch spacer pushes every button to the right end of the row.
    row->AddStretchSpacer();
    std::vector<CustomButton2*> made;
    for (const OrderPageButton& button : buttons) {
        // A gap goes only between buttons, so three buttons get two 20-pixel gaps.
        if (!made.empty())
            row->AddSpacer(kGap);
        made.push_back(page.GetStyle()->CreateButton(&page, button.id, button.label));
        row->Add(made.back(), 0);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kGap);
    column->Add(content, 1, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(row, 0, wxEXPAND);
    column->AddSpacer(kGap);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(kSideMargin);
    outer->Add(column, 1, wxEXPAND);
    outer->AddSpacer(kSideMargin);
    page.SetSizer(outer);
    return made;
}

std::vector<CustomButton2*> LayOutStepPage(MainDialogPlugin& page, wxSizer* content)
{
    return LayOutOrderPage(page, content,
                           {{wxID_CANCEL, "Abbrechen"}, {wxID_BACKWARD, wxS("< Zurück")}, {wxID_FORWARD, "Weiter >"}});
}
