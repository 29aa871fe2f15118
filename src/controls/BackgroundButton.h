// A button stretched from three skin pieces: left cap, middle and right cap,
// a normal and an active set. The middle is scaled (nearest neighbour) to
// the width between the caps and kept until that width changes. The label
// is centred over the pieces.
#pragma once

#include "controls/CustomButton.h"
#include "render/TextBlock.h"

#include <wx/bitmap.h>

#include <memory>

class BackgroundButton : public CustomButton
{
public:
    BackgroundButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                     const wxColour& textColour, const wxBitmap& left, const wxBitmap& middle, const wxBitmap& right,
                     const wxBitmap& activeLeft, const wxBitmap& activeMiddle, const wxBitmap& activeRight);
    ~BackgroundButton() override;

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    // The window's own maximum width, the middle piece's height.
    wxSize GetMaxSize() const override;

    // The cached stretched middle of a set; null before it is drawn.
    const wxBitmap* GetStretchedMiddle(bool active) const;

private:
    struct Pieces
    {
        wxBitmap left;
        wxBitmap middle;
        wxBitmap right;
        std::unique_ptr<wxBitmap> stretched;
    };

    // The set's middle at width, from the cache or scaled anew.
    static const wxBitmap& StretchedMiddle(Pieces& pieces, int width);

    wxColour m_textColour;
    Pieces m_normal;
    Pieces m_active;
    TextBlock m_text;

    wxDECLARE_CLASS(BackgroundButton);
};
