/*
 * Holds the view a navigator serves and gives the subclasses their shared behaviour. The getters
 * forward to the view and return 0 without one. The setters move the view and then call the
 * subclass's UpdateControls. PostPageChanged is kept separate, so only moves made by the user get
 * reported.
 */
#include "app/panels/PageNavigator.h"

#include "controls/CustomButton1.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"

#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(PageNavigator, CustomPanel);

PageNavigator::PageNavigator(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
}

void PageNavigator::SetView(BookView* view)
{
    m_view = view;
    UpdateControls();
}

size_t PageNavigator::GetUnitCount() const
{
    return m_view ? m_view->GetUnitCount() : 0;
}

size_t PageNavigator::GetCurrentUnit() const
{
    return m_view ? m_view->GetCurrentUnit() : 0;
}

size_t PageNavigator::GetPageCount() const
{
    return m_view ? m_view->GetPageCount() : 0;
}

size_t PageNavigator::GetCurrentPage() const
{
    return m_view ? m_view->GetCurrentPage() : 0;
}

int PageNavigator::GetRangeMask() const
{
    return m_view ? m_view->GetRangeMask() : 0;
}

void PageNavigator::SetCurrentUnit(size_t unit)
{
    if (m_view)
        m_view->SetCurrentUnit(unit);
    // UpdateControls runs even without a view. The subclasses return early in that case.
    UpdateControls();
}

void PageNavigator::SetCurrentPage(size_t page)
{
    if (m_view)
        m_view->SetCurrentPage(page);
    UpdateControls();
}

void PageNavigator::PostPageChanged()
{
    auto* event = new wxCommandEvent(PageNavigationEvent, 0);
    event->SetInt(static_cast<int>(GetCurrentPage()));
    event->SetEventObject(this);
    // QueueEvent takes ownership of the heap event and delivers it later. Handlers therefore see
    // the page the view reached once the current handler has returned.
    QueueEvent(event);
}

size_t PageNavigator::GetCurrentPageNumber() const
{
    return m_view ? m_view->PageIndexToNumber(m_view->GetCurrentPage()) : 0;
}

void PageNavigator::SetCurrentPageNumber(size_t number)
{
    // The number the user sees is translated to a page index by the view before the move.
    if (m_view)
        m_view->SetCurrentPage(m_view->PageNumberToIndex(number));
    UpdateControls();
}

wxWindow* PageNavigator::AddButton(wxSizer& row, int id, const wxString& label, const wxString& bitmap)
{
    wxWindow* button = GetStyle()->CreateBitmapButton(this, id, label, bitmap, wxString(), wxString());
    row.Add(button, 0, wxALIGN_CENTER_VERTICAL);
    return button;
}
