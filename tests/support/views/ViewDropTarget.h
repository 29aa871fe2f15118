// The drop target of the view test host: it accepts BookDataObject payloads
// only and hands them to the host's view with the point moved into the
// view's scrolled area. A payload that cannot be read is refused without
// asking the view.
#pragma once

#include <wx/dnd.h>

class BookDataObject;
class ViewTestHost;

class ViewDropTarget : public wxDropTarget
{
public:
    explicit ViewDropTarget(ViewTestHost& host);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

    BookDataObject& GetPayload() const;

private:
    ViewTestHost* m_host;
};
