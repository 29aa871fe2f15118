// A memory device context prepared for painting a one-bit mask: the bitmap is
// cleared to white (the mask colour, transparent) and shapes are drawn in
// black (opaque).
#pragma once

#include "render/MemoryDC.h"

class MaskDC : public MemoryDC
{
public:
    explicit MaskDC(wxBitmap& bitmap);
    ~MaskDC() override;

    void SetDrawPen();
    void SetDrawBrush();
    static wxColour GetMaskColour();

    wxDECLARE_ABSTRACT_CLASS(MaskDC);
};
