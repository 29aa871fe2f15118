/*
 * A page navigator with four jump buttons, shown or hidden according to a layout code that the
 * current work mode picks for the book. The constructor builds one row of nine sizer items.
 * UpdateControls asks the work mode for the code, and only when it differs from m_layout does
 * ApplyLayout show the items of the matching set and store the targets of its visible buttons. A
 * click makes the unit GetTarget answers for the button id current and posts a page change.
 */
#include "app/panels/LimitedNavigator.h"

#include "book/ApplicationShell.h"
#include "book/document/BookDocument.h"
#include "controls/GuiStyle.h"
#include "editor/views/BookView.h"
#include "workmodes/WorkMode.h"

#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

constexpr int kButtonGap = 4;
constexpr size_t kItemCount = 9;
// The largest size_t, used only as a marker and never as a unit.
constexpr size_t kKeep = static_cast<size_t>(-1);

// The button sets by layout code: which of the nine row items (end spacer,
// outside, gap, front, gap, back, gap, inside, end spacer) are shown, and
// the targets of the outside, front, back and inside buttons (kKeep for a
// hidden button, which keeps its target).
struct ButtonSet {
    int code;
    bool shown[kItemCount];
    size_t targets[4];
};

// For code 3 the row shows spacer, front, gap, back, spacer; front jumps to 0 and back to 1, while
// outside and inside stay hidden and keep their targets.
const ButtonSet kButtonSets[] = {
    {2, {true, true, false, false, true, false, false, true, true}, {0, kKeep, kKeep, 1}},
    {3, {true, false, false, true, true, true, false, false, true}, {kKeep, 0, 1, kKeep}},
    {4, {true, false, false, true, true, true, true, true, true}, {kKeep, 0, 1, 2}},
};
// Any other code: the end spacers and one gap, no button.
const ButtonSet kNoButtons = {0, {true, false, true, false, false, false, false, false, true}, {kKeep, kKeep, kKeep, kKeep}};

const ButtonSet& ButtonSetOf(int code)
{
    for (const ButtonSet& set : kButtonSets) {
        if (set.code == code)
            return set;
    }
    // An unknown code gets the empty set, so at least the spacers and one gap stay visible.
    return kNoButtons;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(LimitedNavigator, PageNavigator)
    EVT_BUTTON(LimitedNavigator::kOutsideId, LimitedNavigator::OnButton)
    EVT_BUTTON(LimitedNavigator::kFrontId, LimitedNavigator::OnButton)
    EVT_BUTTON(LimitedNavigator::kBackId, LimitedNavigator::OnButton)
    EVT_BUTTON(LimitedNavigator::kInsideId, LimitedNavigator::OnButton)
wxEND_EVENT_TABLE()
// clang-format on

LimitedNavigator::LimitedNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, const wxString& name)
    : PageNavigator(style, parent, id, position, size, name)
{
    SetBackgroundColour(style->GetRightBackgroundColour());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The row's items must come in exactly the order the shown flags index them; one extra or
    // missing item shifts every flag.
    row->AddSpacer(kOuterGap);
    AddButton(*row, kOutsideId, wxS("zur Außenseite"), wxS("button-tocover"));
    row->AddSpacer(kButtonGap);
    AddButton(*row, kFrontId, wxS("zur Vorderseite"), wxS("button-tofront"));
    row->AddSpacer(kButtonGap);
    AddButton(*row, kBackId, wxS("zur Rückseite"), wxS("button-toback"));
    row->AddSpacer(kButtonGap);
    AddButton(*row, kInsideId, wxS("zur Innenseite"), wxS("button-tocontent"));
    row->AddSpacer(kOuterGap);
    SetSizer(row);
}

void LimitedNavigator::UpdateControls()
{
    // The busy cursor covers the whole call, including the early returns.
    wxBusyCursor busy;
    BookView* view = GetView();
    if (!view)
        return;
    const ApplicationShell* shell = ApplicationShell::Get();
    const WorkMode* workMode = shell ? shell->GetCurrentWorkMode() : nullptr;
    const auto* document = dynamic_cast<BookDocument*>(view->GetDocument());
    // If anything is missing, the current layout stays as it is.
    if (!workMode || !document || !document->GetBook())
        return;
    const int code = workMode->GetNavigatorLayout(*document->GetBook());
    // The row is only re-laid out when the code changes.
    if (code != m_layout)
        ApplyLayout(code);
}

void LimitedNavigator::ApplyLayout(int code)
{
    const ButtonSet& set = ButtonSetOf(code);
    wxSizer* row = GetSizer();
    // Items are shown or hidden by position in the row, from 0 to 8.
    for (size_t item = 0; item < kItemCount; ++item)
        row->Show(item, set.shown[item]);
    for (size_t button = 0; button < 4; ++button) {
        if (set.targets[button] != kKeep)
            m_targets[button] = set.targets[button];
    }
    m_layout = code;
    // Relays out the row so hidden buttons and gaps take no space.
    Layout();
}

void LimitedNavigator::OnButton(wxCommandEvent& event)
{
    // The target comes from the button id; PostPageChanged lets others follow the new unit.
    SetCurrentUnit(GetTarget(event.GetId()));
    PostPageChanged();
}
