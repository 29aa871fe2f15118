// The panel that shows one document view for page design or for preview: a
// page canvas fills it, and below it a tool row holds the page navigator the
// current work mode supplies and, in the editing kind, two groups of tool
// buttons that send editing operations to the view. As a Navigation it
// passes every request to its navigator, which moves the view.
#pragma once

#include "controls/CustomPanel.h"
#include "editor/navigation/Navigation.h"

class BookView;
class PageEditor;
class PageNavigator;
class wxBoxSizer;
class wxSizer;

class PageBrowser : public CustomPanel, public Navigation
{
public:
    // The id of the page-count tool.
    static constexpr int kPageCountToolId = 6608;

    // The editing kind withTools, the preview kind without; no view at first.
    PageBrowser(bool withTools, const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxString& name = wxS("PageBrowser"));
    // Deletes the canvas, then the navigator.
    ~PageBrowser() override;

    // Repaints the canvas at once and, with a view, shows the page-count
    // tool only when the current work mode lets the page count change.
    virtual void UpdateView();
    // The view (not owned) or null goes to the canvas, then the navigator;
    // then UpdateView.
    virtual void SetView(BookView* view);
    BookView* GetView() const;

    // The navigator's answers (0 without a navigator or a view); the
    // setters move the view and refresh the navigator, posting nothing.
    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override;
    void SetCurrentUnit(size_t unit) override;
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override;
    void SetCurrentPage(size_t page) override;
    int GetRangeMask() const override;

    // The panel's colour, and the canvas's.
    bool SetBackgroundColour(const wxColour& colour) override;
    // The toolkit's layout, run twice: the tool groups wrap at the width the
    // first pass gave them.
    bool Layout() override;

    PageEditor* GetCanvas() const { return m_canvas; }
    // Null when the application had none to give.
    PageNavigator* GetNavigator() const { return m_navigator; }

private:
    // The two tool groups to the sides of the navigator.
    void AddToolGroups(wxBoxSizer& row);
    wxSizer* MakeToolGroup(char group, int alignment);
    // A tool sends its operation to the view at once; nothing without one.
    void OnTool(wxCommandEvent& event);

    PageEditor* m_canvas = nullptr;
    PageNavigator* m_navigator = nullptr;
};
