/*
 * A dialog button that fills a rounded plate and lets a TextBlock wrap and centre the label inside
 * it. Its minimum size is the wrapped label's extent plus padding.
 */
#include "controls/CustomButton2.h"

#include "controls/ControlPainting.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(CustomButton2, CustomButton);

CustomButton2::CustomButton2(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label)
    : CustomButton(style, parent, id, label)
{
    m_text.SetHorizontalAlignment(TextBlock::kCentre);
    m_text.SetVerticalAlignment(TextBlock::kMiddle);
}

wxSize CustomButton2::MeasureContent(wxDC& dc)
{
    return MeasureTextBlock(m_text, dc);
}

wxSize CustomButton2::GetMinSize() const
{
    // The padding of 8 matches the 4 pixels that Draw deflates from each side. Example: a 60 by 14
    // label gives a minimum of at least 68 by 22.
    return PaddedMinSize(8);
}

void CustomButton2::Draw(wxDC& dc, const wxRect& rect)
{
    // The pressed state is not consulted, so a press leaves the look unchanged.
    const bool active = m_alwaysActive || IsSelected();
    FillRoundedRect(dc, rect, PlateColour(active), m_cornerRadius);
    wxRect inside = rect;
    inside.Deflate(4);
    DrawTextBlock(m_text, dc, inside, TextColour(active));
}
