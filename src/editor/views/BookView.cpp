#include "editor/views/BookView.h"

#include "controls/ProgramEvents.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(BookView, wxView);

void BookView::SetHost(wxWindow* host)
{
    SetFrame(host);
}

size_t BookView::PageNumberToIndex(size_t number) const
{
    if (number == 0)
        return 0;
    return std::min(number, GetPageCount()) - 1;
}

wxString BookView::GetHintText(const wxPoint&)
{
    return wxString();
}

wxDragResult BookView::OnDragOver(BookDataObject*, const wxPoint&, wxDragResult)
{
    return wxDragNone;
}

wxDragResult BookView::OnDropData(BookDataObject*, const wxPoint&, wxDragResult)
{
    return wxDragNone;
}

void BookView::OnDraw(wxDC* dc)
{
    const wxSize size = dc->GetSize();
    Draw(*dc, wxRect(0, 0, size.x, size.y));
}

void BookView::OnUpdate(wxView*, wxObject*)
{
    NotifyChanged();
}

void BookView::NotifyChanged()
{
    wxWindow* host = GetHost();
    if (!host)
        return;
    wxCommandEvent event(ViewChangedEvent, 0);
    event.SetEventObject(this);
    wxPostEvent(host->GetEventHandler(), event);
}
