// The scrolled canvas that hosts one BookView of any kind: the editing and
// preview views of the page browsers and the overview. It paints the view
// through a buffer kept while the client size stays the same, sizes its
// scrolled area from the view, hands mouse input to the view in the view's
// scrolled coordinates (capturing the mouse while the left button is down),
// turns Delete and the arrow keys into editing operations, shows the view's
// hover hint once the pointer has rested (and takes it away as soon as the
// pointer moves on, leaves, presses a button or the view changes, so that
// a hint stands only where it belongs), and, for a view that takes drops,
// receives the program's own drag format through a BookDropTarget. It knows
// nothing of documents or editing, and never deletes its view.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

class BookView;

class PageEditor : public wxScrolledWindow
{
public:
    // Pixels per scroll unit.
    static constexpr int kScrollUnit = 10;
    // How long the pointer rests before the hint is asked for, in ms.
    static constexpr int kHintDelay = 150;
    static constexpr int kHintTimerId = 6000;

    // Takes the parent's font and background colour; no view at first.
    PageEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
               const wxString& name = wxS("PageEditor"));
    // Gives back a mouse capture a drag still holds.
    ~PageEditor() override;

    // The view shown (not owned), or null: the canvas becomes the view's
    // host, and a view that takes drops gets a new drop target; a view that
    // takes none keeps the one installed, null removes it. Does not repaint.
    void SetView(BookView* view);
    BookView* GetView() const { return m_view; }

    // A point of the client area in the view's scrolled area.
    wxPoint ToVirtual(const wxPoint& clientPoint) const;
    // The view's hint at a client point becomes the tooltip, or none when
    // it is empty; what the hover timer does where the pointer came to rest.
    void ShowHint(const wxPoint& clientPoint);
    // No tooltip, and none to come.
    void HideHint();
    // The tooltip shown, empty when none.
    wxString GetShownHint() const;
    bool IsHintPending() const { return m_hintTimer.IsRunning(); }
    bool IsDragging() const { return m_dragging; }
    // How many paint buffers the canvas has made; repaints at one client
    // size share one.
    int GetBuffersMade() const { return m_buffersMade; }

private:
    void SetVirtualSizeFor(const wxSize& clientSize);
    // A copy of the event, moved into the scrolled area, processed by the view.
    void Forward(const wxMouseEvent& event);
    // The paint buffer for the client size, made anew when the size changed.
    wxBitmap& BufferFor(const wxSize& clientSize);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnViewChanged(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnEnterOrLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnHintTimer(wxTimerEvent& event);

    BookView* m_view = nullptr;
    wxTimer m_hintTimer;
    // Where the pointer last moved without a button, in client coordinates.
    wxPoint m_hintPoint;
    wxBitmap m_buffer;
    int m_buffersMade = 0;
    bool m_dragging = false;
};
