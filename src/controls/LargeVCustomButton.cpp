/*
 * Draws the large button with its picture above the label by handing PlaceTop to DrawLargeButton.
 * With a picture the content is the picture's width and its height plus the label's height, and an
 * empty label adds no height.
 */
#include "controls/LargeVCustomButton.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(LargeVCustomButton, CustomButton);

namespace {
// Centred at the top of the inner area, or in its middle without a label;
// the text goes right below it.
wxPoint PlaceTop(const wxSize& picture, bool labelled, wxRect& textRect)
{
    // textRect comes in as the inner area and leaves as the part below the picture: inner y 10,
    // height 120 and a 48-pixel picture leave text from y 58, 72 high; without a label the picture
    // stands at y 46.
    const wxRect inner = textRect;
    const int y = labelled ? inner.y : inner.y + (inner.height - picture.y) / 2;
    textRect.y += picture.y;
    textRect.height -= picture.y;
    return wxPoint(inner.x + (inner.width - picture.x) / 2, y);
}
}

LargeVCustomButton::LargeVCustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                       const wxString& label, const wxBitmap& picture,
                                       const wxBitmap& activePicture)
    : CustomButton(style, parent, id, label), m_picture(picture), m_activePicture(activePicture)
{
    m_text.SetHorizontalAlignment(TextBlock::kCentre);
    m_text.SetVerticalAlignment(TextBlock::kTop);
}

void LargeVCustomButton::SetBitmaps(const wxBitmap& picture, const wxBitmap& activePicture)
{
    m_picture = picture;
    m_activePicture = activePicture;
}

wxSize LargeVCustomButton::MeasureContent(wxDC& dc)
{
    if (!m_picture.IsOk())
        return MeasureTextBlock(m_text, dc);
    // An empty label is not measured, so a picture-only button fits its picture.
    const int textHeight = GetLabel().empty() ? 0 : MeasureTextBlock(m_text, dc).y;
    return wxSize(m_picture.GetWidth(), m_picture.GetHeight() + textHeight);
}

wxSize LargeVCustomButton::GetMinSize() const
{
    return PaddedMinSize(16);
}

void LargeVCustomButton::Draw(wxDC& dc, const wxRect& rect)
{
    DrawLargeButton(dc, rect, m_picture, m_activePicture, m_text, PlaceTop);
}
