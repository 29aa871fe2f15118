/*
 * Frames a control on a plate painted in the frame's foreground colour, with a bold caption line
 * showing the label. The inner column holds a top margin, the caption and a bottom margin.
 * AttachControl inserts the control at position 2, just after the caption. SetLabel keeps the
 * caption's text matched to the stored label. SetForegroundColour repaints the caption to sit on
 * the new plate colour.
 */
#include "controls/ControlDecorator4.h"

#include "controls/GuiStyle.h"
#include "render/ColourFunctions.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(ControlDecorator4, ControlDecorator);

namespace {
// Of two text colours, the one whose brightness lies further from the plate's.
wxColour StandsOutMore(const wxColour& plate, const wxColour& first, const wxColour& second)
{
    // Ties go to the first colour. Example: plate brightness 200, first 220 (distance 20), second
    // 40 (distance 160) returns the second.
    const int brightness = ColourBrightness(plate);
    return std::abs(ColourBrightness(first) - brightness) >= std::abs(ColourBrightness(second) - brightness)
               ? first
               : second;
}
}

ControlDecorator4::ControlDecorator4(int horizontalMargin, int verticalMargin, const GuiStyle* style,
                                     wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name),
      m_inner(new wxBoxSizer(wxVERTICAL)),
      m_caption(new wxStaticText(this, wxID_ANY, " ", wxDefaultPosition, wxDefaultSize, 0, "staticText"))
{
    m_caption->SetFont(m_caption->GetFont().Bold());
    // This is only the starting colour; each SetForegroundColour call replaces it with whichever
    // colour stands out more.
    m_caption->SetForegroundColour(style->GetDialogTextColour());
    m_inner->AddSpacer(verticalMargin);
    m_inner->Add(m_caption, 0, wxEXPAND);
    m_inner->AddSpacer(verticalMargin);
    SetOuterSizer(wxHORIZONTAL, horizontalMargin, m_inner, horizontalMargin);
}

void ControlDecorator4::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 2, control);
}

void ControlDecorator4::SetLabel(const wxString& label)
{
    ControlDecorator::SetLabel(label);
    m_caption->SetLabelText(label);
}

bool ControlDecorator4::SetForegroundColour(const wxColour& colour)
{
    const bool changed = ControlDecorator::SetForegroundColour(colour);
    // The caption's background takes the plate colour, so the caption line does not show as a
    // separate patch on the plate.
    m_caption->SetBackgroundColour(colour);
    // On a plate of the dialog's text colour that text would not show: the
    // caption takes the title text colour there.
    const GuiStyle& style = *GetStyle();
    m_caption->SetForegroundColour(
        StandsOutMore(colour, style.GetDialogTextColour(), style.GetDialogTitleTextColour()));
    return changed;
}

void ControlDecorator4::Draw(wxDC& dc, const wxRect& rect)
{
    DrawPlate(dc, rect, GetForegroundColour(), m_squareTopLeft, m_squareTopRight);
}
