// A panel that shows one bitmap and reports a left click like a button: a
// button-click event with the panel's id, queued to the panel so that it is
// handled after the mouse handler has returned. The bitmap can set the
// panel's size limits (size mode) and is placed by the alignment.
#pragma once

#include "controls/CustomPanel.h"

#include <wx/bitmap.h>

#include <memory>

class BitmapPanel : public CustomPanel
{
public:
    // Which size limits the bitmap gives while one is set; the window's own
    // limits otherwise.
    enum SizeMode { kOwnSize = 0, kBitmapSize = 1, kBitmapMinimum = 2, kBitmapMaximum = 3 };
    // Where Draw puts the bitmap; any other value draws no bitmap.
    enum Alignment { kTopLeft = 0, kRight = 1, kCentred = 2, kTiled = 3, kTopLeftToo = 4 };

    BitmapPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxString& name = wxPanelNameStr);
    ~BitmapPanel() override;

    // Keeps a copy (sharing the pixel data) and repaints; the parent is not
    // laid out again.
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap* GetBitmap() const { return m_bitmap.get(); }

    // Paints the background colour and the bitmap into rect of dc.
    virtual void Draw(wxDC& dc, const wxRect& rect);

    wxSize GetMinSize() const override;
    wxSize GetMaxSize() const override;

    // Set by callers after construction; nothing repaints or lays out on a change.
    int m_sizeMode = kOwnSize;
    int m_alignment = kTopLeft;

private:
    // A bitmap that can be drawn (an invalid one counts as none).
    bool HasBitmap() const { return m_bitmap && m_bitmap->IsOk(); }
    void DrawTiled(wxDC& dc, const wxRect& rect) const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    std::unique_ptr<wxBitmap> m_bitmap;

    wxDECLARE_CLASS(BitmapPanel);
};
