// The large button with its picture above the label: a rounded plate, the
// picture centred at the top and the label centred below it; with an empty
// label the picture stands in the middle.
#pragma once

#include "controls/CustomButton.h"
#include "render/TextBlock.h"

#include <wx/bitmap.h>

class LargeVCustomButton : public CustomButton
{
public:
    LargeVCustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxBitmap& picture, const wxBitmap& activePicture);

    // Keeps copies; neither repaints nor measures again.
    void SetBitmaps(const wxBitmap& picture, const wxBitmap& activePicture);

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    wxSize GetMinSize() const override;

private:
    wxBitmap m_picture;
    wxBitmap m_activePicture;
    TextBlock m_text;

    wxDECLARE_CLASS(LargeVCustomButton);
};
