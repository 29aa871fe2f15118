/*
 * These setters turn a toolkit pen, brush or font into the pure virtual setters, so subclasses
 * implement only those.
 */
#include "render/RenderContext.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

void RenderContext::SetWxPen(const wxPen& pen)
{
    SetPen(pen.GetColour(), pen.GetWidth(), pen.GetJoin(), pen.GetCap());
}

void RenderContext::SetWxBrush(const wxBrush& brush)
{
    // Only the brush's colour is used.
    SetFillColour(brush.GetColour());
}

void RenderContext::SetWxFont(const wxFont& font)
{
    SetFont(font.GetFaceName(), font.GetPointSize(), font.GetStyle(), font.GetWeight(), font.GetUnderlined());
}
