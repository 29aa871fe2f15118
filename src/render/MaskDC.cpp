/*
 * Prepares a memory DC for mask painting: construction clears the bitmap to white with neither pen
 * nor brush, so nothing marks the mask until SetDrawPen or SetDrawBrush selects black.
 */
#include "render/MaskDC.h"

#include <wx/brush.h>
#include <wx/pen.h>

wxIMPLEMENT_ABSTRACT_CLASS(MaskDC, MemoryDC);

MaskDC::MaskDC(wxBitmap& bitmap) : MemoryDC(bitmap)
{
    SetBackground(*wxWHITE_BRUSH);
    SetPen(*wxTRANSPARENT_PEN);
    SetBrush(*wxTRANSPARENT_BRUSH);
    Clear();
}

MaskDC::~MaskDC()
{
    SetPen(wxNullPen);
    SetBrush(wxNullBrush);
}

void MaskDC::SetDrawPen()
{
    SetPen(*wxBLACK_PEN);
}

void MaskDC::SetDrawBrush()
{
    SetBrush(*wxBLACK_BRUSH);
}

wxColour MaskDC::GetMaskColour()
{
    // Matches the white background the constructor clears to.
    return wxColour(255, 255, 255);
}
