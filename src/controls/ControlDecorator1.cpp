/*
 * Draws a rounded frame as nested fills, each inset from the last: outer border, optional title
 * bar, inner border and background. The layout is a horizontal sizer with Spacing() pixels on each
 * side, around a vertical sizer that holds a top spacer, the control and a bottom spacer. SetLabel
 * resizes the top spacer to leave room for the title.
 */
#include "controls/ControlDecorator1.h"

#include "controls/ControlPainting.h"
#include "controls/GuiStyle.h"

#include <wx/dc.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(ControlDecorator1, ControlDecorator);

ControlDecorator1::ControlDecorator1(unsigned radius, unsigned titleHeight, unsigned innerBorder,
                                     unsigned outerInset, unsigned innerMargin, const GuiStyle* style,
                                     wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name),
      m_radius(radius),
      m_titleHeight(titleHeight),
      m_innerBorder(innerBorder),
      m_outerInset(outerInset),
      m_innerMargin(innerMargin),
      m_inner(new wxBoxSizer(wxVERTICAL))
{
    // Spacing covers the outer inset, the one-pixel outer border, the inner border and the inner
    // margin. Example: inset 2, border 3, margin 4 give 10.
    const int spacing = Spacing();
    // Item 0 is the top spacer that SetLabel resizes. AttachControl inserts the control at 1,
    // between the two spacers.
    m_inner->AddSpacer(spacing);
    m_inner->AddSpacer(spacing);
    SetOuterSizer(wxHORIZONTAL, spacing, m_inner, spacing);
    SetBackgroundColour(style->GetDialogBackgroundColour());
    SetForegroundColour(style->GetDialogTextColour());
}

int ControlDecorator1::Spacing() const
{
    return m_innerBorder + m_outerInset + m_innerMargin + 1;
}

void ControlDecorator1::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 1, control);
}

void ControlDecorator1::SetLabel(const wxString& label)
{
    ControlDecorator::SetLabel(label);
    const int top = Spacing() + (label.empty() ? 0 : m_titleHeight);
    // Example: spacing 10 and title 20 give a top of 30 with a label and 10 without.
    m_inner->GetItem(size_t(0))->SetMinSize(top, top);
}

void ControlDecorator1::Draw(wxDC& dc, const wxRect& rect)
{
    const GuiStyle* style = GetStyle();
    const int inset = m_outerInset;
    // The outer fill's radius is one more than the inner fills', so its curve stays one pixel
    // outside theirs.
    FillRoundedRect(dc, wxRect(rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset),
                    style->GetDialogOuterBorderColour(), m_radius + 1);
    // Inside the one-pixel outer border.
    wxRect inside(rect.x + inset + 1, rect.y + inset + 1, rect.width - 2 * inset - 2, rect.height - 2 * inset - 2);
    if (!GetLabel().empty()) {
        // Drawn whole; the inner border and the background then cover all
        // but its top.
        FillRoundedRect(dc, inside, style->GetDialogTitleBackgroundColour(), m_radius);
        // Moved in by the outer inset with the bar, so that the text stands
        // on the bar and not above it.
        DrawLabel(dc, wxPoint(rect.x + inset + 5 * m_radius / 4, rect.y + inset + m_titleHeight / 2 - 7),
                  style->GetDialogTitleTextColour());
        // Only the bar's top stays visible above the inner border drawn next.
        inside.y += m_titleHeight;
        inside.height -= m_titleHeight;
    }
    FillRoundedRect(dc, inside, style->GetDialogInnerBorderColour(), m_radius);
    // Each side shrinks by the inner border, and the radius shrinks by the same amount to keep the
    // curves concentric; for example, radius 8 with border 2 gives 6.
    inside.Deflate(m_innerBorder);
    FillRoundedRect(dc, inside, style->GetDialogBackgroundColour(), m_radius - m_innerBorder);
}
