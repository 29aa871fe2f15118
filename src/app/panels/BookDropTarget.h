// The drop target of a page canvas: it takes the program's own drag format
// (BookDataObject) only and hands the payload to the canvas's view with the
// point moved into the view's scrolled area. Data that cannot be read is
// refused without asking the view.
#pragma once

#include <wx/dnd.h>

class BookDataObject;
class PageEditor;

class BookDropTarget : public wxDropTarget
{
public:
    // Owns a new, empty BookDataObject through the toolkit's base.
    explicit BookDropTarget(PageEditor& canvas);

    // The view's answer; wxDragNone while the canvas shows none.
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // wxDragNone when the dragged data cannot be read, else the view's answer.
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

    BookDataObject& GetPayload() const;

private:
    PageEditor* m_canvas;
};
