// The common ground of the order page's lists: a virtual list box whose
// items are sizers of child controls placed by hand into the item's
// rectangle, ten row sizers and one footer sizer, owned by the list and not
// attached to the window. The list takes its font and colours from its
// parent.
#pragma once

#include <wx/vlbox.h>

#include <array>
#include <memory>

class CustomText;
class wxBoxSizer;
class wxSizer;

class OrderListBox : public wxVListBox
{
public:
    static constexpr size_t kRows = 10;

    OrderListBox(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                 const wxString& name);
    ~OrderListBox() override;

protected:
    wxBoxSizer& Row(size_t index) const { return *m_rows[index]; }
    wxBoxSizer& Footer() const { return *m_footer; }
    // The sizer that item n shows.
    virtual wxSizer& ItemSizer(size_t n) const = 0;
    // A one-pixel line in the foreground colour along the top of every item
    // but the first.
    void SetTopLines(bool lines) { m_topLines = lines; }
    // The stretching text of a line, which gives way to the amounts and
    // buttons beside it: where the list is too narrow for it, it ends in an
    // ellipsis.
    CustomText* MakeYieldingText(wxWindowID id, const wxString& label);
    // Hides every row's controls.
    void HideRows();
    // Hides every row, then shows the rows of the first products (at most
    // kRows) and the footer after them; answers how many rows show.
    size_t ShowProductRows(size_t products);

    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    std::array<std::unique_ptr<wxBoxSizer>, kRows> m_rows;
    std::unique_ptr<wxBoxSizer> m_footer;
    bool m_topLines = false;
};
