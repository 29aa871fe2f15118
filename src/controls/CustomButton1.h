// A bitmap button: the normal, active or disabled bitmap centred, or its
// label in "buttonText" when the normal bitmap is empty.
#pragma once

#include "controls/CustomButton.h"

#include <wx/bitmap.h>

class CustomButton1 : public CustomButton
{
public:
    CustomButton1(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                  const wxBitmap& normal, const wxBitmap& active, const wxBitmap& disabled);

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;

private:
    const wxBitmap& ChosenBitmap() const;

    wxBitmap m_normal;
    wxBitmap m_active;
    wxBitmap m_disabled;

    wxDECLARE_CLASS(CustomButton1);
};
