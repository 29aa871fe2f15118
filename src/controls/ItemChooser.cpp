/*
 * Pages through an owned list of items a slot count at a time: page p shows items p times the slot
 * count onwards, one per slot. Draw lays out the left arrow, the slots and the right arrow from
 * left to right, and HandleClick walks the same widths to find what a client x falls on. A click
 * counts on the left-up that follows a left-down here, which captured the mouse; losing the
 * capture drops the press. A slot click sets the selection and queues a button event carrying it.
 */
#include "controls/ItemChooser.h"

#include "controls/GuiStyle.h"
#include "render/DCContext.h"
#include "render/TextBlock.h"

#include <wx/dcclient.h>
#include <wx/listimpl.cpp>

#include <algorithm>

wxIMPLEMENT_CLASS(ItemChooser, CustomPanel);
WX_DEFINE_LIST(ChooserItemList);

namespace {
// Pixel size of the slot labels.
const int kLabelSize = 12;
}

ItemChooser::ItemChooser(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxBitmap& activeLeft,
                         const wxBitmap& activeRight, const wxBitmap& left, const wxBitmap& right,
                         unsigned slotCount, const std::vector<const wxBitmap*>& filledSlots,
                         const std::vector<const wxBitmap*>& emptySlots)
    : CustomPanel(style, parent, id, wxDefaultPosition, wxDefaultSize, "CustomPanel"),
      m_activeLeft(activeLeft),
      m_activeRight(activeRight),
      m_left(left),
      m_right(right),
      m_filledSlots(filledSlots),
      m_emptySlots(emptySlots),
      // A slot needs both its bitmaps.
      m_slotCount(static_cast<unsigned>(std::min<size_t>({slotCount, filledSlots.size(), emptySlots.size()}))),
      m_text(std::make_unique<TextBlock>())
{
    // The list deletes its items when cleared and when the chooser is destroyed.
    m_items.DeleteContents(true);
    m_text->SetHorizontalAlignment(TextBlock::kCentre);
    m_text->SetVerticalAlignment(TextBlock::kMiddle);
    // The labels stand on the tenant's slot pictures as the page's links
    // stand on its background: in the style's link colour.
    m_text->SetColour(style->GetLinkTextColour());
    m_text->SetFont(GuiStyle::WithPixelSize(m_text->GetFont(), kLabelSize));
    // With this background style the toolkit does not erase the background itself, and the empty
    // handler swallows any erase event that still arrives.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ItemChooser::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &ItemChooser::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ItemChooser::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &ItemChooser::OnDoubleClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ItemChooser::OnCaptureLost, this);
}

ItemChooser::~ItemChooser() = default;

void ItemChooser::AddItem(const wxString& label, void* data)
{
    m_items.Append(new ChooserItem{label, data});
}

void* ItemChooser::GetItemData(unsigned index) const
{
    return index < m_items.GetCount() ? m_items[index]->data : nullptr;
}

void ItemChooser::SetSelection(unsigned index)
{
    // A chooser without slots has no pages, and the guard also keeps the division below from
    // dividing by zero.
    if (index >= m_items.GetCount() || m_slotCount == 0)
        return;
    m_selection = index;
    // With 4 slots, item 9 is on page 2, which shows items 8 to 11.
    m_page = index / m_slotCount;
}

void ItemChooser::Clear()
{
    // Page and selection go back to the start so neither points past the now empty list.
    m_page = 0;
    m_selection = 0;
    m_items.Clear();
    Refresh();
}

wxSize ItemChooser::GetMinSize() const
{
    // Both arrows and every empty slot side by side: 20-pixel arrows and four 60-pixel slots give
    // a width of 280; the height is the tallest of them.
    int width = m_left.GetWidth() + m_right.GetWidth();
    int height = std::max({0, m_left.GetHeight(), m_right.GetHeight()});
    for (unsigned i = 0; i < m_slotCount; ++i) {
        width += m_emptySlots[i]->GetWidth();
        height = std::max(height, m_emptySlots[i]->GetHeight());
    }
    return wxSize(width, height);
}

void ItemChooser::Draw(wxDC& dc, const wxRect& rect)
{
    const int y = rect.y;
    dc.DrawBitmap(CanPageBack() ? m_activeLeft : m_left, rect.x, y, true);
    int x = rect.x + m_left.GetWidth();
    for (unsigned i = 0; i < m_slotCount; ++i) {
        const wxBitmap& empty = *m_emptySlots[i];
        // The item in slot i of this page: page 1, 4 slots, slot 2 gives item 6.
        const size_t k = static_cast<size_t>(m_page) * m_slotCount + i;
        if (k < m_items.GetCount()) {
            dc.DrawBitmap(*m_filledSlots[i], x, y, true);
            m_text->SetText(m_items[k]->label);
            DCContext context(&dc);
            // The label is centred in the empty slot's area, which sets the slot's size.
            m_text->Draw(context, wxRect(x, y, empty.GetWidth(), empty.GetHeight()));
        } else {
            dc.DrawBitmap(empty, x, y, true);
        }
        x += empty.GetWidth();
    }
    // x now stands just past the last slot.
    dc.DrawBitmap(CanPageForward() ? m_activeRight : m_right, x, y, true);
}

void ItemChooser::HandleClick(int x)
{
    // A click on the left arrow with no earlier page does nothing.
    if (x < m_left.GetWidth()) {
        if (CanPageBack()) {
            --m_page;
            Refresh();
        }
        return;
    }
    int edge = m_left.GetWidth();
    for (unsigned i = 0; i < m_slotCount; ++i) {
        edge += m_emptySlots[i]->GetWidth();
        if (x < edge) {
            // Page 1 and slot 3 of 4 give selection 7, even when fewer items exist.
            m_selection = m_page * m_slotCount + i;
            wxCommandEvent chosen(wxEVT_BUTTON, GetId());
            chosen.SetEventObject(this);
            chosen.SetInt(static_cast<int>(m_selection));
            // Queued, so the handler runs only after this mouse handler has returned.
            GetEventHandler()->AddPendingEvent(chosen);
            return;
        }
    }
    // Past the right arrow's width a click does nothing.
    if (x < edge + m_right.GetWidth() && CanPageForward()) {
        ++m_page;
        Refresh();
    }
}

void ItemChooser::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, wxRect(GetClientSize()));
}

void ItemChooser::OnLeftDown(wxMouseEvent& event)
{
    // The flag keeps a second press from capturing the mouse again.
    if (!m_mouseDown) {
        CaptureMouse();
        m_mouseDown = true;
    }
    event.Skip();
}

void ItemChooser::OnLeftUp(wxMouseEvent& event)
{
    if (m_mouseDown) {
        ReleaseMouse();
        m_mouseDown = false;
        // The click is taken at the release position, and only for a press that began here.
        HandleClick(event.GetX());
    }
    event.Skip();
}

// A double click counts as the second of two clicks.
void ItemChooser::OnDoubleClick(wxMouseEvent& event)
{
    HandleClick(event.GetX());
}

// Handled here and not passed on: the toolkit requires the window that lost
// the capture to process this event.
void ItemChooser::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Without a press, the next left-up releases nothing and reports no click.
    m_mouseDown = false;
}
