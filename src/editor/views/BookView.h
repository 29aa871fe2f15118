// The base of every view of an open document: a view of the toolkit's
// document/view framework over a BookDocument and at the same time a
// Navigation over the units it can show. A view owns no window: a host canvas
// (stored as the view's frame) asks it to draw into a device context, for the
// size of the scrolled area and for hover hints, and hands it mouse events,
// editing requests and dropped payloads. The view tells its host when what it
// shows changed by posting a ViewChangedEvent to it.
#pragma once

#include "editor/navigation/Navigation.h"

#include <wx/dnd.h>
#include <wx/docview.h>

class BookDataObject;
class OffscreenBuffer;
class Renderable;

class BookView : public wxView, public Navigation
{
public:
    // The host canvas, or null to detach the view from its canvas.
    virtual void SetHost(wxWindow* host);
    // Page number as the user sees it to page index: 0 gives 0, else
    // min(number, page count) - 1, so with no pages the largest value (none).
    virtual size_t PageNumberToIndex(size_t number) const;
    virtual size_t PageIndexToNumber(size_t index) const { return index + 1; }
    // The size of the scrolled area for the host's client size.
    virtual wxSize GetVirtualSize(const wxSize& clientSize) const { return clientSize; }
    // Whether the host installs a drop target for BookDataObject payloads.
    virtual bool AcceptsDrops() const { return false; }
    // The hover hint for a point in the scrolled area; empty for none.
    virtual wxString GetHintText(const wxPoint& point);
    // Fills rect of the device context with what the view shows.
    virtual void Draw(wxDC& dc, const wxRect& rect) = 0;
    virtual wxDragResult OnDragOver(BookDataObject* data, const wxPoint& point, wxDragResult suggested);
    virtual wxDragResult OnDropData(BookDataObject* data, const wxPoint& point, wxDragResult suggested);

    // Draws into the whole device context.
    void OnDraw(wxDC* dc) override;
    // Any change of the document: the host is told.
    void OnUpdate(wxView* sender, wxObject* hint) override;

    // Shows the page the user knows by number (the overview's double-click
    // hands such a number to the page designer); nothing when the view has
    // no page of that number.
    void GoToPageNumber(size_t number);

    wxWindow* GetHost() const { return GetFrame(); }
    // Posts (queues) a ViewChangedEvent with the view as event object to the
    // host; nothing without a host.
    void NotifyChanged();

protected:
    // The colour of the context's background brush, white without one.
    static wxColour BackgroundOf(const wxDC& dc);
    // Clears buffer to the context's background at the renderable's bounds,
    // lets it draw there in the render mode and copies the result into dc.
    static void RenderBuffered(wxDC& dc, OffscreenBuffer& buffer, Renderable& renderable, int mode);

    wxDECLARE_ABSTRACT_CLASS(BookView);
};
