/*
 * Two helpers that set a device context's drawing state for a single call and undo it afterwards:
 * the font goes back to the previous one, while the pen and brush are set to null rather than
 * restored.
 */
#include "controls/ControlPainting.h"

void DrawPlainText(wxDC& dc, const wxFont& font, const wxString& text, const wxPoint& point, const wxColour& colour)
{
    const wxFont previous = dc.GetFont();
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(text, point);
    dc.SetFont(previous);
}

void FillRoundedRect(wxDC& dc, const wxRect& rect, const wxColour& colour, double radius)
{
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRoundedRectangle(rect, radius);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
