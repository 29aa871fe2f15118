/*
 * Paints a link button: an optional rounded plate in the link background colour, then its label in
 * the link text colour at point (0, 0).
 */
#include "controls/CustomButton4.h"

#include "controls/GuiStyle.h"

#include "controls/ControlPainting.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(CustomButton4, CustomButton);

namespace {
const double kLinkRadius = 16;
}

CustomButton4::CustomButton4(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label)
    : CustomButton(style, parent, id, label)
{
}

void CustomButton4::Draw(wxDC& dc, const wxRect& rect)
{
    // The plate is inset 2 pixels on every side: a 100×30 button gets a 96×26 plate at (2, 2).
    if (!m_inheritBgCol)
        FillRoundedRect(dc, wxRect(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4),
                  GetStyle()->GetLinkBackgroundColour(), kLinkRadius);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawLabel(dc, wxPoint(0, 0), GetStyle()->GetLinkTextColour());
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
}
