/*
 * Paints a single bitmap over the background colour, placed according to m_alignment. The bitmap
 * also supplies the minimum and maximum sizes according to m_sizeMode. A left click is turned into
 * a queued button event. Painting passes the whole client area to Draw, so subclasses that
 * override Draw get the same rect.
 */
#include "controls/BitmapPanel.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>

wxIMPLEMENT_CLASS(BitmapPanel, CustomPanel);

BitmapPanel::BitmapPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    // With the paint background style, Draw clears the background itself and no separate erase is
    // needed.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BitmapPanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &BitmapPanel::OnLeftDown, this);
}

BitmapPanel::~BitmapPanel() = default;

void BitmapPanel::SetBitmap(const wxBitmap& bitmap)
{
    // The panel holds its own copy, so the caller's bitmap may go away; each call replaces the
    // previous one.
    m_bitmap = std::make_unique<wxBitmap>(bitmap);
    Refresh();
}

void BitmapPanel::Draw(wxDC& dc, const wxRect& rect)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    // Cleared even when there is no bitmap, so an empty panel shows only its colour.
    dc.Clear();
    if (!HasBitmap())
        return;
    const wxBitmap& bitmap = *m_bitmap;
    switch (m_alignment) {
    case kTopLeft:
    case kTopLeftToo:
        // Placed at 0,0 of the DC, ignoring the rect's origin.
        dc.DrawBitmap(bitmap, 0, 0, true);
        break;
    case kRight:
        // Example: a 200 px rect and a 50 px bitmap give x 150; y stays 0.
        dc.DrawBitmap(bitmap, rect.x + rect.width - bitmap.GetWidth(), 0, true);
        break;
    case kCentred:
        // Integer halving: a 200 px rect and a 51 px bitmap give x 74. A bitmap larger than the
        // rect gets a negative offset and overhangs on both sides.
        dc.DrawBitmap(bitmap, rect.x + (rect.width - bitmap.GetWidth()) / 2,
                      rect.y + (rect.height - bitmap.GetHeight()) / 2, true);
        break;
    case kTiled:
        DrawTiled(dc, rect);
        break;
    default:
        break;
    }
}

void BitmapPanel::DrawTiled(wxDC& dc, const wxRect& rect) const
{
    const int width = m_bitmap->GetWidth();
    const int height = m_bitmap->GetHeight();
    // Guards the loop steps, since a zero width or height would never advance.
    if (width <= 0 || height <= 0)
        return;
    // Tiles start at the rect's origin; the last row and column may reach past the rect.
    for (int y = 0; y < rect.height; y += height) {
        for (int x = 0; x < rect.width; x += width)
            dc.DrawBitmap(*m_bitmap, rect.x + x, rect.y + y, true);
    }
}

wxSize BitmapPanel::GetMinSize() const
{
    // In kBitmapMaximum mode the minimum comes from the window itself.
    const bool fromBitmap = HasBitmap() && (m_sizeMode == kBitmapSize || m_sizeMode == kBitmapMinimum);
    return fromBitmap ? m_bitmap->GetSize() : CustomPanel::GetMinSize();
}

wxSize BitmapPanel::GetMaxSize() const
{
    const bool fromBitmap = HasBitmap() && (m_sizeMode == kBitmapSize || m_sizeMode == kBitmapMaximum);
    return fromBitmap ? m_bitmap->GetSize() : CustomPanel::GetMaxSize();
}

void BitmapPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}

void BitmapPanel::OnLeftDown(wxMouseEvent&)
{
    // Queued, not processed here: whatever the click starts (a page change,
    // a dialog) runs after the mouse handler has returned.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // Posted to the panel's own handler; the click position is not passed on.
    GetEventHandler()->AddPendingEvent(click);
}
