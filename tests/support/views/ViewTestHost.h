// A scrolled canvas that hosts one BookView the way the main window's page
// canvas will: it makes itself the view's host, paints the view, sizes its
// scrolled area when the view posts a ViewChangedEvent, forwards the mouse
// with the scroll offset (capturing it while the left button is down), asks
// the view for a hover hint 150 ms after the pointer rests, and installs a
// drop target for BookDataObject payloads when the view accepts drops. For
// the view tests until the real canvas exists; it never deletes its view.
#pragma once

#include <wx/scrolwin.h>
#include <wx/timer.h>

class BookView;

class ViewTestHost : public wxScrolledWindow
{
public:
    static constexpr int kScrollUnit = 10;
    static constexpr int kHintDelay = 150;

    explicit ViewTestHost(wxWindow* parent);
    // Gives a mouse capture back that a test left behind.
    ~ViewTestHost() override;

    // Null detaches the shown view and removes the drop target.
    void SetView(BookView* view);
    BookView* GetView() const { return m_view; }

    // A point of the client area in the view's scrolled area.
    wxPoint ToVirtual(const wxPoint& clientPoint) const;
    // The view's hint for a client point becomes the tooltip, or none when
    // it is empty; what the hover timer does at the pointer's position.
    void ShowHint(const wxPoint& clientPoint);
    // The tooltip shown, empty when none.
    wxString GetShownHint() const;
    bool IsHintPending() const { return m_hintTimer.IsRunning(); }
    bool IsDragging() const { return m_dragging; }

private:
    void SetVirtualSizeFor(const wxSize& clientSize);
    // A copy of the event, moved into the scrolled area, processed by the view.
    void Forward(const wxMouseEvent& event);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnViewChanged(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnHintTimer(wxTimerEvent& event);

    BookView* m_view = nullptr;
    wxTimer m_hintTimer;
    bool m_dragging = false;
};
