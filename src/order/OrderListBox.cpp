#include "order/OrderListBox.h"

#include "controls/CustomText.h"

#include <wx/dc.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {
// What a yielding text keeps at least: a few letters and the ellipsis.
constexpr int kYieldingWidth = 40;
}

OrderListBox::OrderListBox(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxString& name)
    : wxVListBox(parent, id, position, size, style | wxBORDER_NONE, name)
{
    SetFont(parent->GetFont());
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
    for (auto& row : m_rows)
        row = std::make_unique<wxBoxSizer>(wxVERTICAL);
    m_footer = std::make_unique<wxBoxSizer>(wxVERTICAL);
}

// The sizers go before the child controls, which the window destroys later.
OrderListBox::~OrderListBox() = default;

CustomText* OrderListBox::MakeYieldingText(wxWindowID id, const wxString& label)
{
    auto* text = new CustomText(this, id, label, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    text->SetMinSize(wxSize(kYieldingWidth, -1));
    return text;
}

void OrderListBox::HideRows()
{
    for (auto& row : m_rows)
        row->ShowItems(false);
}

size_t OrderListBox::ShowProductRows(size_t products)
{
    HideRows();
    const size_t count = std::min(products, kRows);
    SetItemCount(count + 1);
    for (size_t i = 0; i < count; ++i)
        m_rows[i]->ShowItems(true);
    return count;
}

void OrderListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(rect);
    if (m_topLines && n > 0) {
        dc.SetPen(wxPen(GetForegroundColour()));
        dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetTop());
    }
}

void OrderListBox::OnDrawItem(wxDC&, const wxRect& rect, size_t n) const
{
    wxSizer& sizer = ItemSizer(n);
    // A list not yet laid out may be narrower than a row: the controls then
    // keep their minimum sizes rather than shrink below what they can draw.
    wxSize size = rect.GetSize() - wxSize(8, 8);
    size.IncTo(sizer.GetMinSize());
    sizer.SetDimension(rect.GetPosition() + wxPoint(4, 4), size);
    sizer.Layout();
}

wxCoord OrderListBox::OnMeasureItem(size_t n) const
{
    return ItemSizer(n).GetMinSize().y + 8;
}
