// The strip of a page browser's tool row through which the user moves
// through the units (spreads or pages) of the view the browser shows. As a
// Navigation it passes every request on to that view and brings its own
// controls up to date after each move; a move made by the user is reported
// by posting a PageNavigationEvent, which travels up to the main window.
// The two kinds (UnlimitedNavigator, LimitedNavigator) build the controls.
#pragma once

#include "controls/CustomPanel.h"
#include "editor/navigation/Navigation.h"

class BookView;

class PageNavigator : public CustomPanel, public Navigation
{
public:
    // No view at first.
    PageNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  const wxString& name = wxS("PageNavigator"));

    // The view served (not owned), or null; the controls follow it at once.
    void SetView(BookView* view);
    BookView* GetView() const { return m_view; }

    // Brings the controls up to date with the view; nothing without one.
    virtual void UpdateControls() = 0;

    // The view's answers; 0 without a view.
    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override;
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override;
    int GetRangeMask() const override;
    // Move the view, then refresh the controls; nothing is posted, so moves
    // made by other objects stay unreported.
    void SetCurrentUnit(size_t unit) override;
    void SetCurrentPage(size_t page) override;

    // Queues a PageNavigationEvent (id 0, the view's current page index,
    // this navigator as event object) to this navigator, from where it
    // travels up the parents.
    void PostPageChanged();
    // The number shown for the view's current page.
    size_t GetCurrentPageNumber() const;
    // Moves the view to the page of a number as the user sees it, then
    // refreshes the controls; posts nothing.
    void SetCurrentPageNumber(size_t number);

protected:
    // The space at either end of a navigator's row.
    static constexpr int kOuterGap = 16;

    // Adds a skinned tool button (its label the tooltip) to row, vertically
    // centred without border.
    wxWindow* AddButton(wxSizer& row, int id, const wxString& label, const wxString& bitmap);

private:
    BookView* m_view = nullptr;

    wxDECLARE_ABSTRACT_CLASS(PageNavigator);
};
