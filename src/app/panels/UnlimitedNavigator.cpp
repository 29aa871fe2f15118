/*
 * Builds the row first, previous, field, next, last and keeps it in step with the view. Buttons
 * and Enter in the field move the view through the base class's setters, which refresh the
 * controls, and then post a PageNavigationEvent. UpdateControls enables only the buttons that lead
 * somewhere and shows the current page number, which is looked up by the field's id.
 */
#include "app/panels/UnlimitedNavigator.h"

#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"

#include <wx/sizer.h>
#include <wx/utils.h>

namespace {
constexpr int kFieldGap = 8;
constexpr int kFieldWidth = 40;
// At most three typed characters, so 999 is the largest number that can be entered.
constexpr unsigned long kFieldLength = 3;
}

// clang-format off
wxBEGIN_EVENT_TABLE(UnlimitedNavigator, PageNavigator)
    EVT_BUTTON(UnlimitedNavigator::kFirstId, UnlimitedNavigator::OnButton)
    EVT_BUTTON(UnlimitedNavigator::kPreviousId, UnlimitedNavigator::OnButton)
    EVT_BUTTON(UnlimitedNavigator::kNextId, UnlimitedNavigator::OnButton)
    EVT_BUTTON(UnlimitedNavigator::kLastId, UnlimitedNavigator::OnButton)
    EVT_TEXT_ENTER(UnlimitedNavigator::kPageFieldId, UnlimitedNavigator::OnPageEntered)
wxEND_EVENT_TABLE()
// clang-format on

UnlimitedNavigator::UnlimitedNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                       const wxPoint& position, const wxSize& size, const wxString& name)
    : PageNavigator(style, parent, id, position, size, name)
{
    SetBackgroundColour(style->GetRightBackgroundColour());
    auto* field = new CustomTextCtrl(style, this, kPageFieldId, wxString(), wxDefaultPosition, wxDefaultSize,
                                     wxTE_PROCESS_ENTER, wxS("CustomTextCtrl"));
    field->SetMinSize(wxSize(kFieldWidth, -1));
    field->SetMaxLength(kFieldLength);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(kOuterGap);
    AddButton(*row, kFirstId, wxS("Anfang"), wxS("button-first"));
    row->AddSpacer(kOuterGap);
    AddButton(*row, kPreviousId, wxS("zurück"), wxS("button-previous"));
    row->AddSpacer(kFieldGap);
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(kFieldGap);
    AddButton(*row, kNextId, wxS("vor"), wxS("button-next"));
    row->AddSpacer(kOuterGap);
    AddButton(*row, kLastId, wxS("Ende"), wxS("button-last"));
    row->AddSpacer(kOuterGap);
    SetSizer(row);
}

void UnlimitedNavigator::UpdateControls()
{
    wxBusyCursor busy;
    if (!GetView())
        return;
    const size_t current = GetCurrentUnit();
    const size_t count = GetUnitCount();
    // At unit 0, first and previous are both off.
    FindWindow(kFirstId)->Enable(current != 0);
    FindWindow(kPreviousId)->Enable(current != 0);
    // current + 1 < count, not current < count - 1: no units must not wrap
    // into a huge last index.
    FindWindow(kNextId)->Enable(current + 1 < count);
    // For example, with 5 units: at unit 3, 4 < 5 keeps next and last on. At unit 4, 5 < 5 turns
    // them off.
    FindWindow(kLastId)->Enable(current + 1 < count);
    wxWindow* field = FindWindow(kPageFieldId);
    field->Enable(count != 0);
    // ChangeValue sends no text event, so refreshing the field is not taken for user input.
    static_cast<wxTextCtrl*>(field)->ChangeValue(
        count != 0 ? wxString::Format(wxS("%u"), static_cast<unsigned>(GetCurrentPageNumber())) : wxString());
}

void UnlimitedNavigator::OnButton(wxCommandEvent& event)
{
    const size_t current = GetCurrentUnit();
    // Buttons are enabled only where they lead somewhere, which keeps previous off at unit 0 and
    // next and last off at the final unit or with no units.
    size_t target = 0;
    switch (event.GetId()) {
    case kFirstId:
        target = 0;
        break;
    case kPreviousId:
        target = current - 1;
        break;
    case kNextId:
        target = current + 1;
        break;
    default:
        target = GetUnitCount() - 1;
        break;
    }
    // This moves the view and refreshes the buttons and field before the move is reported.
    SetCurrentUnit(target);
    PostPageChanged();
}

void UnlimitedNavigator::OnPageEntered(wxCommandEvent&)
{
    unsigned long number = 0;
    auto* field = static_cast<wxTextCtrl*>(FindWindow(kPageFieldId));
    // Empty text or text that is not a decimal number fails here, and UpdateControls puts the
    // current number back in the field.
    if (!field->GetValue().ToULong(&number, 10)) {
        UpdateControls();
        return;
    }
    SetCurrentPageNumber(number);
    PostPageChanged();
}
