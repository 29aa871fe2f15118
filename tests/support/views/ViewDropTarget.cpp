/*
 * Passes drags and drops on the host to the host's current view, with points converted by the
 * host's ToVirtual, and answers wxDragNone when there is no view.
 */
#include "support/views/ViewDropTarget.h"

#include "book/document/BookDataObject.h"
#include "editor/views/BookView.h"
#include "support/views/ViewTestHost.h"

ViewDropTarget::ViewDropTarget(ViewTestHost& host) : m_host(&host)
{
    SetDataObject(new BookDataObject);
}

BookDataObject& ViewDropTarget::GetPayload() const
{
    // The constructor set a BookDataObject as the data object.
    return *static_cast<BookDataObject*>(GetDataObject());
}

wxDragResult ViewDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested)
{
    BookView* view = m_host->GetView();
    return view ? view->OnDragOver(&GetPayload(), m_host->ToVirtual(wxPoint(x, y)), suggested) : wxDragNone;
}

wxDragResult ViewDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    BookView* view = m_host->GetView();
    // GetData fills the payload from the drop first.
    if (!view || !GetData())
        return wxDragNone;
    return view->OnDropData(&GetPayload(), m_host->ToVirtual(wxPoint(x, y)), suggested);
}
