/*
 * Both drop handlers look up the canvas's view on every call and move the window point into the
 * view's area with ToVirtual.
 */
#include "app/panels/BookDropTarget.h"

#include "app/panels/PageEditor.h"
#include "book/document/BookDataObject.h"
#include "editor/views/BookView.h"

BookDropTarget::BookDropTarget(PageEditor& canvas) : m_canvas(&canvas)
{
    SetDataObject(new BookDataObject);
}

BookDataObject& BookDropTarget::GetPayload() const
{
    // The cast holds because the constructor installed a BookDataObject.
    return *static_cast<BookDataObject*>(GetDataObject());
}

wxDragResult BookDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested)
{
    BookView* view = m_canvas->GetView();
    return view ? view->OnDragOver(&GetPayload(), m_canvas->ToVirtual(wxPoint(x, y)), suggested) : wxDragNone;
}

wxDragResult BookDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    BookView* view = m_canvas->GetView();
    // GetData fills the payload from the drag source.
    if (!view || !GetData())
        return wxDragNone;
    return view->OnDropData(&GetPayload(), m_canvas->ToVirtual(wxPoint(x, y)), suggested);
}
