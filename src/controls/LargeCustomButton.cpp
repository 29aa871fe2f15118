/*
 * Draws the large button with its picture to the left of the label by handing PlaceLeft to
 * DrawLargeButton. The content is measured by the picture alone, or by the label's text when there
 * is no picture.
 */
#include "controls/LargeCustomButton.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(LargeCustomButton, CustomButton);

namespace {
// Left in the inner area, or centred without a label; the text goes right of it.
wxPoint PlaceLeft(const wxSize& picture, bool labelled, wxRect& textRect)
{
    // textRect comes in as the inner area and leaves as the part right of the picture plus an
    // 8-pixel gap: inner x 10, width 200 and a 32-pixel picture leave text from x 50, 160 wide.
    // The picture is centred vertically.
    const wxRect inner = textRect;
    const int x = labelled ? inner.x : inner.x + (inner.width - picture.x) / 2;
    textRect.x += picture.x + 8;
    textRect.width -= picture.x + 8;
    return wxPoint(x, inner.y + (inner.height - picture.y) / 2);
}
}

LargeCustomButton::LargeCustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                                     const wxBitmap& picture, const wxBitmap& activePicture)
    : CustomButton(style, parent, id, label), m_picture(picture), m_activePicture(activePicture)
{
    m_text.SetHorizontalAlignment(TextBlock::kLeft);
    m_text.SetVerticalAlignment(TextBlock::kMiddle);
}

void LargeCustomButton::SetBitmaps(const wxBitmap& picture, const wxBitmap& activePicture)
{
    m_picture = picture;
    m_activePicture = activePicture;
}

wxSize LargeCustomButton::MeasureContent(wxDC& dc)
{
    // With a picture, the label adds nothing to the content size.
    return m_picture.IsOk() ? m_picture.GetSize() : MeasureTextBlock(m_text, dc);
}

wxSize LargeCustomButton::GetMinSize() const
{
    return PaddedMinSize(16);
}

void LargeCustomButton::Draw(wxDC& dc, const wxRect& rect)
{
    DrawLargeButton(dc, rect, m_picture, m_activePicture, m_text, PlaceLeft);
}
