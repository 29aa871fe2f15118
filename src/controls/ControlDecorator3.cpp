/*
 * Draws a folder-like frame around a control: an outline in the dialog outer border colour, and a
 * slanted title tab filled with the title background colour that carries the label. The outline
 * steps up after the tab. The constructor reserves room for both with spacers and outer margins
 * derived from the tab height, pen width, inset and margin. AttachControl places the control
 * between the spacers. Draw restores the context's font and releases its pen and brush when done.
 */
#include "controls/ControlDecorator3.h"

#include "controls/GuiStyle.h"

#include <wx/dc.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_CLASS(ControlDecorator3, ControlDecorator);

ControlDecorator3::ControlDecorator3(unsigned tabHeight, unsigned penWidth, unsigned inset, unsigned innerMargin,
                                     const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                     const wxPoint& position, const wxSize& size, const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name),
      m_tabHeight(tabHeight),
      m_penWidth(penWidth),
      m_inset(inset),
      m_innerMargin(innerMargin),
      m_inner(new wxBoxSizer(wxHORIZONTAL))
{
    const int border = m_penWidth + m_inset + m_innerMargin;
    m_inner->AddSpacer(border + 1);
    m_inner->AddSpacer(border + 1);
    // Example: tabHeight 20, penWidth 2, inset 3, innerMargin 4 give border 9, side spacers of 10,
    // a first margin of 9 + 30 + 1 = 40 and a second of 9 + 10 + 1 = 20. The first margin exceeds
    // the second by one tab height, which leaves room for the tab.
    SetOuterSizer(wxVERTICAL, border + 3 * m_tabHeight / 2 + 1, m_inner, border + m_tabHeight / 2 + 1);
}

void ControlDecorator3::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 1, control);
}

void ControlDecorator3::Draw(wxDC& dc, const wxRect& rect)
{
    const GuiStyle* style = GetStyle();
    const int half = m_penWidth / 2;
    const int tab = m_tabHeight;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(style->GetDialogOuterBorderColour(), m_penWidth, wxPENSTYLE_SOLID));
    const wxFont previous = dc.GetFont();
    dc.SetFont(GetFont());
    const int x = rect.x + m_inset;
    const int y = rect.y + m_inset;
    const int width = rect.width - 2 * m_inset;
    const wxSize label = dc.GetTextExtent(GetLabel());
    // The tab is at least a third of the inner width, or wider when the label needs it. Example:
    // width 300, label 150, tab 20 gives max(100, 160) = 160.
    const int tabWidth = std::max(width / 3, label.x + tab / 2);
    // Where the outline rises: halfway between the tab's end and the right edge.
    const int step = x + tabWidth + (width - tabWidth) / 2;
    const int bottom = y + rect.height - 2 * m_inset - half;
    // Every point sits half a pen width inside the edges, so the stroke stays within the
    // rectangle. The run from step to step + tab/2 climbs from y + tab/2 to y + half. The last
    // point repeats the first to close the outline.
    const wxPoint outline[] = {
        {x + half, y + tab / 2},  {step, y + tab / 2},      {step + tab / 2, y + half}, {x + width - half, y + half},
        {x + width - half, bottom}, {x + half, bottom},     {x + half, y + tab / 2},
    };
    dc.DrawLines(WXSIZEOF(outline), outline);
    dc.SetBrush(wxBrush(style->GetDialogTitleBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The top edge runs one tab height past tabWidth while the bottom edge stops at tabWidth, so
    // the right side of the tab slants.
    const wxPoint tabShape[] = {{x, y}, {x + tabWidth + tab, y}, {x + tabWidth, y + tab}, {x, y + tab}};
    dc.DrawPolygon(WXSIZEOF(tabShape), tabShape, 0, 0, wxODDEVEN_RULE);
    dc.SetTextForeground(style->GetDialogTitleTextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(GetLabel(), tab / 2, tab / 2 - 7);
    // The previous font comes back, and the pen and brush are set to null, so none of this drawing
    // state is left in the context.
    dc.SetFont(previous);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
