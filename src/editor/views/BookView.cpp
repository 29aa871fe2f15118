/*
 * Gives every view default answers for hints and drops, draws through an offscreen buffer and
 * reports changes to its host canvas. Document updates arrive in OnUpdate and leave as a
 * ViewChangedEvent posted to the host; page numbers the user gives pass through PageNumberToIndex
 * before a page is shown.
 */
#include "editor/views/BookView.h"

#include "controls/ProgramEvents.h"
#include "render/AGGContext.h"
#include "render/OffscreenBuffer.h"
#include "render/Renderable.h"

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
    // Number 7 in a book of 5 pages gives index 4; with no pages min gives 0 and 0 - 1 wraps to
    // the largest size_t.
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
    // The whole context is the area to draw, from the origin to its full size.
    Draw(*dc, wxRect(0, 0, size.x, size.y));
}

void BookView::OnUpdate(wxView*, wxObject*)
{
    NotifyChanged();
}

void BookView::GoToPageNumber(size_t number)
{
    const size_t index = PageNumberToIndex(number);
    // The wrapped index of a book without pages fails this test, so nothing is shown.
    if (index < GetPageCount())
        SetCurrentPage(index);
}

wxColour BookView::BackgroundOf(const wxDC& dc)
{
    const wxBrush& brush = dc.GetBackground();
    // A context without a valid background brush clears to white.
    return brush.IsOk() ? brush.GetColour() : *wxWHITE;
}

void BookView::RenderBuffered(wxDC& dc, OffscreenBuffer& buffer, Renderable& renderable, int mode)
{
    // The buffer is cleared at the renderable's bounds before drawing, and copied out only after
    // the renderable has finished.
    AGGContext* context = buffer.Prepare(renderable.GetBounds(), BackgroundOf(dc));
    renderable.Render(*context, mode);
    buffer.DrawTo(dc);
}

void BookView::NotifyChanged()
{
    wxWindow* host = GetHost();
    if (!host)
        return;
    // The event is posted, not processed, so the host handles it after the current call returns.
    wxCommandEvent event(ViewChangedEvent, 0);
    event.SetEventObject(this);
    wxPostEvent(host->GetEventHandler(), event);
}
