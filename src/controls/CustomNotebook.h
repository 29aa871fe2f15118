// Pages shown one at a time under a row of tab buttons that the program
// draws itself, with an optional bold caption after the tabs. Changing the
// page sends the toolkit's notebook page-changing event (which a handler may
// veto) and page-changed event, both at once, to the notebook's handler.
#pragma once

#include "controls/CustomPanel.h"

#include <wx/list.h>

#include <functional>

class wxBoxSizer;
class wxStaticText;

// Makes the window of a page that is built when it is first needed; the
// window must be a child of the notebook.
using NotebookPageMaker = std::function<wxWindow*()>;

// A page of a notebook: its window (null until a page made on demand is
// needed), the label of its tab, and the maker of its window.
struct NotebookPage
{
    wxWindow* window;
    wxString label;
    NotebookPageMaker maker;
};

WX_DECLARE_LIST(NotebookPage, NotebookPageList);

class CustomNotebook : public CustomPanel
{
public:
    // tabLayout 1 keeps the tabs in one row, stretched to its width; any
    // other value lets them flow over as many rows as they need.
    CustomNotebook(const GuiStyle* style, wxWindow* parent, wxWindowID id, int tabLayout = 1,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   const wxString& name = "CustomNotebook");
    ~CustomNotebook() override;

    // page must be a child of the notebook. The first page is always
    // selected, later ones when select is set. Always true.
    bool AddPage(wxWindow* page, const wxString& label, bool select = false);
    // A page whose window maker makes when it is first selected or asked
    // for (GetPage); a notebook without pages selects and so makes it at
    // once. Always true.
    bool AddPage(NotebookPageMaker maker, const wxString& label);
    // Gives the previous selection (-1 for none); an index past the pages,
    // or a vetoed change, changes nothing.
    int SetSelection(int index);
    int GetSelection() const { return m_selection; }
    size_t GetPageCount() const { return m_pages.GetCount(); }
    // The page's window, made first where it is made on demand; null for an
    // index past the pages.
    wxWindow* GetPage(size_t index) const;
    // Whether the page's window exists (false for an index past the pages).
    bool IsPageMade(size_t index) const;

    // The caption after the tabs; made by the first call, which therefore
    // follows the last AddPage. Not kept as the panel's label.
    void SetLabel(const wxString& label) override;

    void ShowTab(int index, bool show);
    void ShowTabs(bool show);
    bool AreTabsShown() const { return m_tabsShown; }
    // The tab of a page; null for an index past the pages.
    wxWindow* GetTab(size_t index) const;

private:
    bool AppendPage(NotebookPage* page, const wxString& label, bool select);
    // Runs the page-changing or page-changed event; false when it was vetoed.
    bool SendPageEvent(wxEventType type, int selection, int oldSelection);
    void OnButton(wxCommandEvent& event);

    wxSizer* m_tabSizer;
    wxBoxSizer* m_pageSizer;
    wxStaticText* m_caption = nullptr;
    NotebookPageList m_pages;
    bool m_tabsShown = true;
    int m_selection = -1;

    wxDECLARE_CLASS(CustomNotebook);
};
