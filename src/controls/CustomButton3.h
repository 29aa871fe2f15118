// A notebook tab: a plate with rounded upper corners, standing a pixel
// higher while active, with its bitmap or its label centred.
#pragma once

#include "controls/CustomButton.h"

#include <wx/bitmap.h>

class CustomButton3 : public CustomButton
{
public:
    CustomButton3(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                  const wxBitmap& bitmap, const wxBitmap& activeBitmap);

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    wxSize GetMinSize() const override;

private:
    wxBitmap m_bitmap;
    wxBitmap m_activeBitmap;

    wxDECLARE_CLASS(CustomButton3);
};
