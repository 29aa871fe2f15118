// Drawing steps the skinned controls and frames share, on any device
// context (in practice a wxGCDC, so the result is anti-aliased).
#pragma once

#include <wx/dc.h>

// text in font at point, in colour, on no background; the context's font is
// restored afterwards.
void DrawPlainText(wxDC& dc, const wxFont& font, const wxString& text, const wxPoint& point, const wxColour& colour);
// A rounded rectangle filled with colour, without outline; the context is
// left with no pen and no brush.
void FillRoundedRect(wxDC& dc, const wxRect& rect, const wxColour& colour, double radius);
