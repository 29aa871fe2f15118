/*
 * Draws a skinned button from three bitmaps per state. The caps keep their natural width at the
 * two ends of the rect, the middle is stretched to fill the gap, and the label is drawn over them.
 * The natural size is the normal set's cap and middle widths added together, by the middle's
 * height. Each set caches its stretched middle and rebuilds it only when the gap width changes.
 */
#include "controls/BackgroundButton.h"

#include "controls/GuiStyle.h"

#include <wx/dc.h>
#include <wx/image.h>

wxIMPLEMENT_CLASS(BackgroundButton, CustomButton);

namespace {
// Skins come from the tenant's archive: an invalid bitmap counts as empty.
wxSize SizeOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
}

void DrawPiece(wxDC& dc, const wxBitmap& bitmap, int x, int y)
{
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, true);
}
}

BackgroundButton::BackgroundButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                                   const wxColour& textColour, const wxBitmap& left, const wxBitmap& middle,
                                   const wxBitmap& right, const wxBitmap& activeLeft, const wxBitmap& activeMiddle,
                                   const wxBitmap& activeRight)
    : CustomButton(style, parent, id, label),
      m_textColour(textColour),
      m_normal{left, middle, right, nullptr},
      m_active{activeLeft, activeMiddle, activeRight, nullptr}
{
    m_text.SetHorizontalAlignment(TextBlock::kCentre);
    m_text.SetVerticalAlignment(TextBlock::kMiddle);
}

BackgroundButton::~BackgroundButton() = default;

wxSize BackgroundButton::MeasureContent(wxDC&)
{
    const wxSize middle = SizeOf(m_normal.middle);
    // Example: caps 6 and 8 px and a 20x24 middle give 34x24; the caps' heights play no part.
    return wxSize(SizeOf(m_normal.left).x + middle.x + SizeOf(m_normal.right).x, middle.y);
}

wxSize BackgroundButton::GetMaxSize() const
{
    // The height is capped at the middle piece's, so the button never grows taller than its skin.
    return wxSize(CustomButton::GetMaxSize().x, SizeOf(m_normal.middle).y);
}

const wxBitmap* BackgroundButton::GetStretchedMiddle(bool active) const
{
    return (active ? m_active : m_normal).stretched.get();
}

const wxBitmap& BackgroundButton::StretchedMiddle(Pieces& pieces, int width)
{
    // The cache is keyed on width only. Example: a 120 px rect with caps 6 and 8 needs a 106 px
    // middle, rebuilt when the rect width changes.
    if (!pieces.stretched || pieces.stretched->GetWidth() != width) {
        wxImage image = pieces.middle.ConvertToImage();
        // Only the width is scaled; the piece keeps its own height.
        image.Rescale(width, image.GetHeight(), wxIMAGE_QUALITY_NEAREST);
        pieces.stretched = std::make_unique<wxBitmap>(image);
    }
    return *pieces.stretched;
}

void BackgroundButton::Draw(wxDC& dc, const wxRect& rect)
{
    Pieces& pieces = IsActive() ? m_active : m_normal;
    const int leftWidth = SizeOf(pieces.left).x;
    const int rightWidth = SizeOf(pieces.right).x;
    DrawPiece(dc, pieces.left, rect.x, rect.y);
    // The right cap is aligned to the rect's right edge. In a rect narrower than both caps
    // together the caps overlap and no middle is drawn.
    DrawPiece(dc, pieces.right, rect.x + rect.width - rightWidth, rect.y);
    const int middleWidth = rect.width - (leftWidth + rightWidth);
    // A zero or negative gap skips the middle, as does an invalid or zero-height middle piece.
    if (middleWidth > 0 && pieces.middle.IsOk() && pieces.middle.GetHeight() > 0)
        dc.DrawBitmap(StretchedMiddle(pieces, middleWidth), rect.x + leftWidth, rect.y, false);
    // A disabled button takes its text colour from the style, whichever piece set is shown.
    DrawTextBlock(m_text, dc, rect, IsEnabled() ? m_textColour : GetStyle()->GetButtonDisabledTextColour());
}
