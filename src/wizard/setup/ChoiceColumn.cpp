/*
 * A scrolled window that stacks buttons in a vertical sizer and keeps its own list of them, so
 * that lookup, selection and hiding walk only the buttons and skip windows added with AddHidden.
 * Callers add buttons, change which are shown or selected, then call Refit so that the scrolled
 * area and the parent follow the new set.
 */
#include "wizard/setup/ChoiceColumn.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/GuiStyle.h"
#include "controls/LargeCustomButton.h"

#include <wx/sizer.h>

namespace {
constexpr int kScrollStep = 10;
constexpr int kButtonGap = 4;
} // namespace

ChoiceColumn::ChoiceColumn(const GuiStyle* style, wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_NONE),
      m_style(style)
{
    // Takes the parent's font and colours so that the column blends into the panel it fills.
    SetFont(parent->GetFont());
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
    // No horizontal scrolling; each vertical scroll unit is 10 pixels.
    SetScrollRate(0, kScrollStep);
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

LargeCustomButton* ChoiceColumn::AddButton(const wxString& label, const wxString& picture, void* clientData,
                                           bool shown)
{
    const wxBitmap none;
    const bool pictured = !picture.empty();
    auto* button = new LargeCustomButton(m_style, this, wxID_ANY, label,
                                         pictured ? *ResourceRegistry::GetBitmap("button-" + picture) : none,
                                         pictured ? *ResourceRegistry::GetBitmap("button-act-" + picture) : none);
    button->SetClientData(clientData);
    // A hidden button stays in the sizer but takes no room until it is shown.
    button->Show(shown);
    GetSizer()->Add(button, 0, wxEXPAND | wxBOTTOM, kButtonGap);
    m_buttons.Append(button);
    return button;
}

void ChoiceColumn::AddHidden(wxWindow* window)
{
    window->Hide();
    GetSizer()->Add(window, 0, wxEXPAND | wxBOTTOM, kButtonGap);
}

CustomButton* ChoiceColumn::Find(const wxObject* sender) const
{
    for (CustomButton* button : m_buttons)
        if (button == sender)
            return button;
    return nullptr;
}

CustomButton* ChoiceColumn::GetSelected() const
{
    for (CustomButton* button : m_buttons)
        if (button->IsSelected())
            return button;
    return nullptr;
}

void ChoiceColumn::Select(CustomButton* button)
{
    for (CustomButton* each : m_buttons)
        each->SetSelected(each == button);
}

void ChoiceColumn::HideAll()
{
    // HideAll does not refit; callers follow it with Refit.
    for (CustomButton* button : m_buttons) {
        button->SetSelected(false);
        button->Hide();
    }
}

void ChoiceColumn::Refit()
{
    FitInside();
    Layout();
    if (wxWindow* parent = GetParent())
        parent->Layout();
}
