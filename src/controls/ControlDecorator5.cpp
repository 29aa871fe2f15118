/*
 * Frames a control with skin bitmaps. The constructor builds the top and bottom strips as
 * BitmapPanel children in an outer column. The control sits in a horizontal row between two margin
 * spacers, and that row sits between two more margin spacers in the column. The left piece is
 * created only when the first control is attached. After each resize it is moved so that its
 * bottom lines up with the end of the lower margin.
 */
#include "controls/ControlDecorator5.h"

#include "controls/BitmapPanel.h"

#include <wx/sizer.h>

wxIMPLEMENT_CLASS(ControlDecorator5, ControlDecorator);

ControlDecorator5::ControlDecorator5(const wxBitmap& top, const wxBitmap& bottom, const wxBitmap& left,
                                     unsigned margin, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                     const wxPoint& position, const wxSize& size, const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name),
      m_margin(margin),
      m_leftBitmap(left),
      m_inner(new wxBoxSizer(wxHORIZONTAL))
{
    m_inner->AddSpacer(m_margin);
    m_inner->AddSpacer(m_margin);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(MakePiece(top, BitmapPanel::kBitmapMinimum));
    outer->AddSpacer(m_margin);
    outer->Add(m_inner, 1, wxEXPAND);
    outer->AddSpacer(m_margin);
    outer->Add(MakePiece(bottom, BitmapPanel::kBitmapMinimum));
    SetSizer(outer);
}

BitmapPanel* ControlDecorator5::MakePiece(const wxBitmap& bitmap, int sizeMode)
{
    auto* piece = new BitmapPanel(GetStyle(), this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "BitmapPanel");
    piece->SetBitmap(bitmap);
    piece->m_sizeMode = sizeMode;
    return piece;
}

void ControlDecorator5::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 1, control);
    // The left piece is made once; later attachments reuse it.
    if (!m_leftPiece) {
        m_leftPiece = MakePiece(m_leftBitmap, BitmapPanel::kBitmapSize);
        // The piece belongs to no sizer, so it is given its own minimum size here and positioned
        // by hand in PlaceLeftPiece.
        m_leftPiece->SetSize(m_leftPiece->GetMinSize());
    }
}

void ControlDecorator5::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // The base resize runs first so that the sizer has placed m_inner before its position and size
    // are read.
    ControlDecorator::DoSetSize(x, y, width, height, sizeFlags);
    PlaceLeftPiece();
}

void ControlDecorator5::PlaceLeftPiece()
{
    if (!m_leftPiece)
        return;
    const wxPoint inner = m_inner->GetPosition();
    // Example: inner row at y 30 with height 100, margin 8 and a piece 50 high gives y = 88, so
    // the piece's bottom lies at 138 = 30 + 100 + 8.
    const int y = inner.y + m_inner->GetSize().y + m_margin - m_leftPiece->GetSize().y;
    if (m_leftPiece->GetPosition().y != y)
        m_leftPiece->Move(inner.x, y);
}
