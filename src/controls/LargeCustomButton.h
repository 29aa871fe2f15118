// The large button of the wizard and order pages: a rounded plate with a
// picture at the left and the label beside it, left aligned and vertically
// centred; with an empty label the picture stands centred.
#pragma once

#include "controls/CustomButton.h"
#include "render/TextBlock.h"

#include <wx/bitmap.h>

class LargeCustomButton : public CustomButton
{
public:
    LargeCustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                      const wxBitmap& picture, const wxBitmap& activePicture);

    // Keeps copies; neither repaints nor measures again.
    void SetBitmaps(const wxBitmap& picture, const wxBitmap& activePicture);
    const wxBitmap& GetPicture() const { return m_picture; }

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    wxSize GetMinSize() const override;

private:
    wxBitmap m_picture;
    wxBitmap m_activePicture;
    TextBlock m_text;

    wxDECLARE_CLASS(LargeCustomButton);
};
