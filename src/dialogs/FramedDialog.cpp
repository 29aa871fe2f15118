/*
 * Builds the shared shell of the small dialogs. The constructor creates the style's dialog frame
 * and a panel inside it, and subclasses create their controls on GetPanel. A FinishLayout call
 * then adds the Cancel/OK row, hands the panel to the frame, and fits and centres the dialog.
 * MakeChoices and IsChosen build and read radio groups on that panel.
 */
#include "dialogs/FramedDialog.h"

#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/CustomRadioButton.h"
#include "controls/GuiStyle.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const int kMargin = 8;
const int kChoiceGap = 4;
const int kButtonGap = 4;
const int kHeadlineGap = 8;
}

FramedDialog::FramedDialog(const GuiStyle* style, wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE,
               "textBox"),
      m_style(style)
{
    style->ApplyToDialog(this);
    m_frame = style->CreateDialogFrame(this);
    m_frame->SetLabel(title);
    m_panel = new CustomPanel(style, m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
}

wxSizer* FramedDialog::MakeChoices(const std::vector<Choice>& choices) const
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const Choice& choice : choices) {
        // The column is empty only before the first choice. So only the first button starts the
        // group, and no spacer comes before it.
        const bool first = column->IsEmpty();
        if (!first)
            column->AddSpacer(kChoiceGap);
        auto* pair = new CustomRadioButton(m_panel, choice.id, wxString::FromUTF8(choice.label), first);
        column->Add(pair);
        if (first)
            pair->m_radioButton->SetValue(true);
    }
    return column;
}

bool FramedDialog::IsChosen(int id) const
{
    // Returns false both when no window has the id and when the window found is not a
    // wxRadioButton.
    const auto* button = dynamic_cast<wxRadioButton*>(FindWindow(id));
    return button && button->GetValue();
}

void FramedDialog::FinishLayout(const wxString& headline, wxSizer* choices)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(new wxStaticText(m_panel, wxID_ANY, headline, wxDefaultPosition, wxDefaultSize, 0, "staticText"));
    content->AddSpacer(kHeadlineGap);
    content->Add(choices, 0, wxEXPAND);
    FinishLayout(content);
}

void FramedDialog::FinishLayout(wxSizer* content)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_style->CreateButton(m_panel, wxID_CANCEL, "Abbrechen"));
    buttons->AddSpacer(kButtonGap);
    buttons->Add(m_style->CreateButton(m_panel, wxID_OK, "OK"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The content takes the spare height with kMargin on all sides. The button row has margins
    // only at the sides and bottom, so the gap between the two is not doubled.
    column->Add(content, 1, wxEXPAND | wxALL, kMargin);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
    m_panel->SetSizer(column);
    // The panel goes to the frame only once it has its sizer. For that reason this runs after all
    // controls have been created.
    m_frame->SetControl(m_panel);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(m_frame, 1, wxEXPAND);
    SetSizerAndFit(outer);
    // Centring happens after SetSizerAndFit, so the fitted size is the one that gets centred.
    Centre(wxBOTH);
}
