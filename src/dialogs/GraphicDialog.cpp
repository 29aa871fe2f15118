/*
 * Edits a clip-art box's opacity and frame. The constructor builds two captioned sections on a
 * styled frame and panel, with the spin controls starting from the element's values, and
 * OnFrameColour keeps the chosen frame colour in the dialog. The element is not changed here:
 * CreateCommand puts the dialog's values on a clone and wraps it in a PropertiesCommand. The frame
 * width is held in layout pixels but shown in whole millimetres, converted through the page
 * layout's DPI in both directions.
 */
#include "dialogs/GraphicDialog.h"

#include "book/BookRoot.h"
#include "book/elements/GraphicsElement.h"
#include "catalogue/PageLayout.h"
#include "controls/ControlDecorator.h"
#include "controls/ControlDecorator4.h"
#include "controls/CustomButton1.h"
#include "controls/CustomPanel.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/GuiStyle.h"
#include "dialogs/DialogParts.h"
#include "editor/ColourChooser.h"
#include "editor/commands/PropertiesCommand.h"
#include "foundation/Numbers.h"
#include "render/Graphic.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

using namespace DialogParts;

namespace {
// kGap spaces the label grid, and kSmallGap spaces the sections and a spin control from its unit.
const int kGap = 12;
const int kSmallGap = 4;
// Between a captioned panel's edge and its content.
const int kInset = 8;
// Used as both margins of a captioned section.
const int kSectionMargin = 12;
const wxSize kClientSize(960, 700);
const double kMillimetresPerInch = 25.4;

// A captioned section in the dialog's colours around panel.
ControlDecorator4* MakeCaptioned(const GuiStyle& style, wxWindow* parent, const char* label, CustomPanel*& panel)
{
    auto* section = new ControlDecorator4(kSectionMargin, kSectionMargin, &style, parent);
    section->SetLabel(Utf8(label));
    section->SetForegroundColour(style.GetDialogTextColour());
    // The panel is created as the section's child but becomes its control only in FillCaptioned,
    // after it has a sizer.
    panel = new CustomPanel(&style, section);
    panel->SetBackgroundColour(style.GetDialogBackgroundColour());
    panel->SetForegroundColour(style.GetDialogTextColour());
    return section;
}

// The section's panel holds content a gap away from the plate's edge.
void FillCaptioned(ControlDecorator4* section, CustomPanel* panel, wxSizer* content)
{
    auto* padded = new wxBoxSizer(wxVERTICAL);
    // The content fills the panel with kInset on every side.
    padded->Add(content, 1, wxEXPAND | wxALL, kInset);
    panel->SetSizer(padded);
    section->SetControl(panel);
}
}

wxBEGIN_EVENT_TABLE(GraphicDialog, wxDialog)
    EVT_BUTTON(GraphicDialog::ID_FRAME_COLOUR, GraphicDialog::OnFrameColour)
wxEND_EVENT_TABLE()

GraphicDialog::GraphicDialog(GraphicsElement* element, int, const GuiStyle* style, wxWindow* parent,
                             const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxCLIP_CHILDREN,
               "cropBox"),
      m_element(element),
      m_style(style),
      m_frameColour(element->GetBorderColour())
{
    CreateControls();
}

void GraphicDialog::CreateControls()
{
    m_style->ApplyToDialog(this);
    // The graphic's name is appended only when the element has a graphic; a title "T" and a name
    // "N" become "T - N".
    if (const Graphic* graphic = m_element->GetGraphic().get())
        SetTitle(wxString::Format("%s - %s", GetTitle(), graphic->GetDisplayName()));
    ControlDecorator* frame = m_style->CreateDialogFrame(this);
    auto* panel = new CustomPanel(m_style, frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreatePictureSection(panel), 0, wxEXPAND);
    column->AddSpacer(kSmallGap);
    column->Add(CreateFrameSection(panel), 0, wxEXPAND);
    column->AddSpacer(8);
    column->Add(MakeDialogButtons(*m_style, panel), 0, wxEXPAND);
    panel->SetSizer(column);
    frame->SetControl(panel);

    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(frame, 1, wxEXPAND);
    SetSizer(whole);
    // The client size is fixed at 960 by 700 rather than fitted to the content. The sizer lays out
    // the sections within that size.
    SetClientSize(kClientSize);
    Centre(wxBOTH);
}

wxWindow* GraphicDialog::CreatePictureSection(wxWindow* parent)
{
    CustomPanel* panel = nullptr;
    ControlDecorator4* section = MakeCaptioned(*m_style, parent, "Bild", panel);
    // The opacity is clamped into the spin range 0 to 100, so 130 shows as 100 and -5 as 0.
    m_opacity = new CustomSpinCtrl(m_style, panel, ID_OPACITY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 0, 100, std::max(0, std::min(m_element->GetOpacity(), 100)),
                                   "CustomSpinCtrl");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_opacity, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kSmallGap);
    row->Add(MakeLabel(panel, "%"), 0, wxALIGN_CENTRE_VERTICAL);
    // A graphic cannot be mirrored: the buttons would change nothing.
    CustomButton1* mirrors[] = {
        MakeToolButton(*m_style, panel, ID_MIRROR_H, "Rechts/links spiegeln", "mirror-h"),
        MakeToolButton(*m_style, panel, ID_MIRROR_V, "Oben/unten spiegeln", "mirror-v"),
    };
    // The buttons are created but never added to a sizer, and they are hidden so nothing shows
    // them.
    for (CustomButton1* mirror : mirrors)
        mirror->Hide();

    auto* grid = new wxFlexGridSizer(2, kGap, kGap);
    grid->Add(MakeLabel(panel, "Deckkraft:"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(row, 0, wxALIGN_CENTRE_VERTICAL);
    FillCaptioned(section, panel, grid);
    return section;
}

wxWindow* GraphicDialog::CreateFrameSection(wxWindow* parent)
{
    CustomPanel* panel = nullptr;
    ControlDecorator4* section = MakeCaptioned(*m_style, parent, "Rahmen", panel);
    CustomButton1* colour = MakeToolButton(*m_style, panel, ID_FRAME_COLOUR, "Farbe", "color");
    // Converts pixels to millimetres with rounding. At 300 DPI, a width of 59 pixels gives 59 ×
    // 25.4 / 300 ≈ 4.995, which rounds to 5 mm. The spin then clamps the result to 0 to 10.
    const long millimetres = std::lround(m_element->GetBorderWidth() * kMillimetresPerInch / GetLayoutDpi());
    m_frameWidth = new CustomSpinCtrl(m_style, panel, ID_FRAME_WIDTH, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 10,
                                      static_cast<int>(std::max(0L, std::min(millimetres, 10L))), "CustomSpinCtrl");
    FillCaptioned(section, panel,
                  MakeSpinRow(colour, MakeLabel(panel, "Stärke:"), m_frameWidth, MakeLabel(panel, "mm")));
    return section;
}

int GraphicDialog::GetLayoutDpi() const
{
    // A DPI below 1 is raised to 1, so the conversions never divide by zero.
    return std::max(1, static_cast<int>(m_element->GetRoot().GetPageLayout().GetDpi()));
}

Command* GraphicDialog::CreateCommand(BookDocument& document)
{
    // All values are written to the copy; the element itself is left as it is.
    Element* copy = m_element->Clone(nullptr);
    // The spin's millimetres go back to pixels through the same DPI used when the dialog opened.
    copy->SetBorderWidth(static_cast<int>(MulDivRound(m_frameWidth->GetValue(), GetLayoutDpi(), kMillimetresPerInch)));
    copy->SetBorderColour(m_frameColour);
    copy->SetOpacity(m_opacity->GetValue());
    return new PropertiesCommand(document, *m_element, copy);
}

void GraphicDialog::OnFrameColour(wxCommandEvent&)
{
    const wxColour chosen = ChooseColour(this, m_frameColour);
    // An invalid colour from the chooser leaves the previous frame colour in place.
    if (chosen.IsOk())
        m_frameColour = chosen;
}
