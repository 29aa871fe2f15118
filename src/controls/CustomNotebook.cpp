/*
 * Keeps pages as NotebookPage records in an owning list and shows them one at a time in a vertical
 * page sizer whose first item is the tab sizer. Each page adds a CustomButton3 tab and a one-pixel
 * spacer, so page i's tab is tab-sizer item 2 × i, which GetTab, ShowTab and OnButton rely on.
 * SetSelection asks for a veto, marks the tabs, makes the page window on demand and swaps the
 * shown page.
 */
#include "controls/CustomNotebook.h"

#include "controls/CustomButton3.h"
#include "controls/FlowSizer.h"

#include <wx/bookctrl.h>
#include <wx/listimpl.cpp>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_CLASS(CustomNotebook, CustomPanel);
WX_DEFINE_LIST(NotebookPageList);

namespace {
const int kTabGap = 1;
const int kCaptionGap = 8;

// Lays a page window into the notebook's sizer, hidden. Only one page is
// shown at a time, so a page made late may follow the others in the sizer
// whatever its index.
void LayPage(wxSizer* pages, wxWindow* window)
{
    pages->Add(window, 1, wxEXPAND);
    window->Hide();
}
}

CustomNotebook::CustomNotebook(const GuiStyle* style, wxWindow* parent, wxWindowID id, int tabLayout,
                               const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name),
      m_tabSizer(tabLayout == 1 ? static_cast<wxSizer*>(new wxBoxSizer(wxHORIZONTAL)) : new FlowSizer(0, 0, 0)),
      m_pageSizer(new wxBoxSizer(wxVERTICAL))
{
    // The list owns the NotebookPage records and deletes them when cleared; the windows themselves
    // are deleted separately in the destructor.
    m_pages.DeleteContents(true);
    m_pageSizer->Add(m_tabSizer, 0, wxEXPAND);
    SetSizer(m_pageSizer);
    Bind(wxEVT_BUTTON, &CustomNotebook::OnButton, this);
}

// The pages go first, in their order, before the toolkit destroys the
// remaining children.
CustomNotebook::~CustomNotebook()
{
    for (NotebookPage* page : m_pages)
        delete page->window;
    // Clear deletes the records too, since the list owns its contents; a page never made has a
    // null window, which delete ignores.
    m_pages.Clear();
}

bool CustomNotebook::AddPage(wxWindow* page, const wxString& label, bool select)
{
    // Laid out and hidden before AppendPage can select it.
    LayPage(m_pageSizer, page);
    return AppendPage(new NotebookPage{page, label, nullptr}, label, select);
}

bool CustomNotebook::AddPage(NotebookPageMaker maker, const wxString& label)
{
    return AppendPage(new NotebookPage{nullptr, label, std::move(maker)}, label, false);
}

bool CustomNotebook::AppendPage(NotebookPage* page, const wxString& label, bool select)
{
    m_pages.Append(page);
    auto* tab = new CustomButton3(GetStyle(), this, wxID_ANY, label, wxNullBitmap, wxNullBitmap);
    // Proportion 1 stretches the tabs across a box sizer's row; the tab and the spacer after it
    // keep the two-items-per-page layout.
    m_tabSizer->Add(tab, 1);
    tab->Show(m_tabsShown);
    m_tabSizer->AddSpacer(kTabGap);
    if (select || m_selection == -1)
        SetSelection(static_cast<int>(m_pages.GetCount()) - 1);
    return true;
}


wxWindow* CustomNotebook::GetPage(size_t index) const
{
    if (index >= m_pages.GetCount())
        return nullptr;
    NotebookPage* page = m_pages[index];
    if (!page->window) {
        // The record is reached through a pointer, so this const method can fill in its window;
        // the maker is dropped after its single call, and the window joins the page sizer's end,
        // hidden.
        page->window = page->maker();
        page->maker = nullptr;
        LayPage(m_pageSizer, page->window);
    }
    return page->window;
}

bool CustomNotebook::IsPageMade(size_t index) const
{
    return index < m_pages.GetCount() && m_pages[index]->window;
}

wxWindow* CustomNotebook::GetTab(size_t index) const
{
    if (index >= m_pages.GetCount())
        return nullptr;
    // Item 2 × index is the tab; the odd items are the spacers between tabs.
    return m_tabSizer->GetItem(2 * index)->GetWindow();
}

int CustomNotebook::SetSelection(int index)
{
    const int old = m_selection;
    if (index < 0 || static_cast<size_t>(index) >= m_pages.GetCount())
        return old;
    if (!SendPageEvent(wxEVT_NOTEBOOK_PAGE_CHANGING, index, old))
        return old;
    for (size_t i = 0; i < m_pages.GetCount(); ++i) {
        if (auto* tab = dynamic_cast<CustomButton*>(GetTab(i)))
            tab->SetSelected(static_cast<int>(i) == index);
    }
    wxWindow* shown = GetPage(static_cast<size_t>(index));
    if (old >= 0)
        m_pages[old]->window->Hide();
    shown->Show();
    m_pageSizer->Layout();
    // The selection changes before the page-changed event, so its handlers read the new one from
    // GetSelection.
    m_selection = index;
    SendPageEvent(wxEVT_NOTEBOOK_PAGE_CHANGED, index, old);
    return old;
}

bool CustomNotebook::SendPageEvent(wxEventType type, int selection, int oldSelection)
{
    wxBookCtrlEvent event(type, GetId(), selection, oldSelection);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

void CustomNotebook::SetLabel(const wxString& label)
{
    if (!m_caption) {
        m_caption = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
        wxFont font = m_caption->GetFont();
        // The caption is 1.2 times the default size and bold: 9 points become 10.8.
        font.SetFractionalPointSize(font.GetFractionalPointSize() * 12 / 10);
        font.SetWeight(wxFONTWEIGHT_BOLD);
        m_caption->SetFont(font);
        m_tabSizer->AddSpacer(kCaptionGap);
        m_tabSizer->Add(m_caption, 0);
        m_caption->Show(m_tabsShown);
    }
    m_caption->SetLabelText(label);
    m_tabSizer->Layout();
}

void CustomNotebook::ShowTab(int index, bool show)
{
    if (!m_tabsShown || index < 0 || static_cast<size_t>(index) >= m_pages.GetCount())
        return;
    // Only the tab is hidden; its one-pixel spacer stays in the sizer.
    m_tabSizer->Show(static_cast<size_t>(2 * index), show);
    m_tabSizer->Layout();
}

void CustomNotebook::ShowTabs(bool show)
{
    m_tabsShown = show;
    m_pageSizer->Show(m_tabSizer, show);
    m_pageSizer->Layout();
}

// Clicks on the tabs choose their pages; every other click that reaches
// the notebook ends here too.
void CustomNotebook::OnButton(wxCommandEvent& event)
{
    for (size_t i = 0; i < m_pages.GetCount(); ++i) {
        wxSizerItem* item = m_tabSizer->GetItem(2 * i);
        const bool matches = item->IsWindow() ? item->GetWindow() == event.GetEventObject() : !event.GetEventObject();
        if (matches)
            SetSelection(static_cast<int>(i));
    }
}
