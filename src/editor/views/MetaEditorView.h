// The cover view and the inner view shown one at a time, as one sequence of
// units and pages with the cover first: the page designer of every product
// with a cover, and the preview of photo books and calendars. Events,
// drawing, drops and hints go to the active view, which the navigation
// chooses; page numbers count the inner pages only.
#pragma once

#include "editor/views/MetaView.h"

class MetaEditorView : public MetaView
{
public:
    // Starts on the first view. Both views are required.
    MetaEditorView(BookView* first, BookView* second, bool ownsViews);

    BookView* GetActiveView() const { return m_active; }

    // The active view handles the event; its answer is the composite's.
    bool ProcessEvent(wxEvent& event) override;

    // Both views get the composite's host.
    void SetHost(wxWindow* host) override;
    // The first inner page is number 1; 0 gives 0 and a number past the
    // inner pages the last one.
    size_t PageNumberToIndex(size_t number) const override;
    // Cover pages have number 0.
    size_t PageIndexToNumber(size_t index) const override;
    wxSize GetVirtualSize(const wxSize& clientSize) const override;
    bool AcceptsDrops() const override;
    wxString GetHintText(const wxPoint& point) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    wxDragResult OnDragOver(BookDataObject* data, const wxPoint& point, wxDragResult suggested) override;
    wxDragResult OnDropData(BookDataObject* data, const wxPoint& point, wxDragResult suggested) override;

    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override;
    // A unit of the first view, else of the second when it has units;
    // otherwise nothing changes.
    void SetCurrentUnit(size_t unit) override;
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override;
    void SetCurrentPage(size_t page) override;
    int GetRangeMask() const override;

private:
    bool IsFirstActive() const { return m_active == GetFirstView(); }

    BookView* m_active;

    wxDECLARE_ABSTRACT_CLASS(MetaEditorView);
};
