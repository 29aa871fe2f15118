// A strip of skin bitmaps: a left arrow, a row of slots and a right arrow,
// paging through a list of named items a slot count at a time. The arrows
// show whether there is more on their side; a click on a slot reports the
// index of the item standing there (also for an empty slot, whose item is
// null) as a button-click event with the chooser's id and the index as its
// integer, queued to the chooser.
#pragma once

#include "controls/CustomPanel.h"

#include <wx/bitmap.h>
#include <wx/list.h>

#include <memory>
#include <vector>

class TextBlock;

// An item of a chooser: its label and the caller's data, never owned.
struct ChooserItem
{
    wxString label;
    void* data;
};

WX_DECLARE_LIST(ChooserItem, ChooserItemList);

class ItemChooser : public CustomPanel
{
public:
    // The arrows are copied; the slot bitmaps (slotCount of each kind, the
    // registry's) must live as long as the chooser. The empty slots' sizes
    // give the slots their widths and text areas.
    ItemChooser(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxBitmap& activeLeft,
                const wxBitmap& activeRight, const wxBitmap& left, const wxBitmap& right, unsigned slotCount,
                const std::vector<const wxBitmap*>& filledSlots, const std::vector<const wxBitmap*>& emptySlots);
    ~ItemChooser() override;

    // Appends an item; nothing is repainted.
    void AddItem(const wxString& label, void* data);
    // Null for an index past the items.
    void* GetItemData(unsigned index) const;
    size_t GetCount() const { return m_items.GetCount(); }
    // Chooses an item and turns to its page; nothing is repainted. An index
    // past the items is ignored.
    void SetSelection(unsigned index);
    unsigned GetSelection() const { return m_selection; }
    unsigned GetPage() const { return m_page; }
    // Deletes every item and shows the first page.
    void Clear();

    // Paints the strip into rect of dc.
    void Draw(wxDC& dc, const wxRect& rect);
    // A click at x in client coordinates: turns the page or reports a slot.
    void HandleClick(int x);

    wxSize GetMinSize() const override;
    wxSize GetMaxSize() const override { return GetMinSize(); }
    bool HasTransparentBackground() override { return true; }

private:
    bool CanPageBack() const { return m_page > 0; }
    bool CanPageForward() const { return m_slotCount * (m_page + 1) < m_items.GetCount(); }
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxBitmap m_activeLeft;
    wxBitmap m_activeRight;
    wxBitmap m_left;
    wxBitmap m_right;
    std::vector<const wxBitmap*> m_filledSlots;
    std::vector<const wxBitmap*> m_emptySlots;
    unsigned m_slotCount;
    std::unique_ptr<TextBlock> m_text;
    ChooserItemList m_items;
    unsigned m_selection = 0;
    unsigned m_page = 0;
    bool m_mouseDown = false;

    wxDECLARE_CLASS(ItemChooser);
};
