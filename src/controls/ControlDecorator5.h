// A frame of skin bitmaps: a top strip and a bottom strip at their own
// widths, and a piece standing at the lower left over whatever lies beneath,
// its bottom level with the end of the lower margin.
#pragma once

#include "controls/ControlDecorator.h"

class BitmapPanel;
class wxBoxSizer;

class ControlDecorator5 : public ControlDecorator
{
public:
    // left is not copied: it must live until the control is attached (the
    // registry's skin bitmaps live for the whole run).
    ControlDecorator5(const wxBitmap& top, const wxBitmap& bottom, const wxBitmap& left, unsigned margin,
                      const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      const wxString& name = "ControlDecorator");

    // The pieces paint themselves.
    void Draw(wxDC& dc, const wxRect& rect) override {}

    BitmapPanel* GetLeftPiece() const { return m_leftPiece; }

protected:
    void AttachControl(wxWindow* control) override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    // A child showing bitmap, sized by it in sizeMode.
    BitmapPanel* MakePiece(const wxBitmap& bitmap, int sizeMode);
    void PlaceLeftPiece();

    int m_margin;
    // A copy sharing the caller's pixels: the piece is made only when the
    // first control arrives, by when a caller's temporary would be gone.
    const wxBitmap m_leftBitmap;
    BitmapPanel* m_leftPiece = nullptr;
    wxBoxSizer* m_inner;

    wxDECLARE_CLASS(ControlDecorator5);
};
