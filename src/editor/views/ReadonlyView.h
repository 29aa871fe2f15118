// The view of the preview: it shows the current unit of its navigation
// strategy through a decorator stack that adds the legend bands, drawn
// anti-aliased, with no selection, no editing and no drops.
#pragma once

#include "editor/views/BookView.h"
#include "render/OffscreenBuffer.h"

#include <memory>

class DecoratorStack;
class NavigationStrategy;
class PrintableArea;

class ReadonlyView : public BookView
{
public:
    // Takes the stack over; it holds at least one decorator, and the
    // outermost is what gets drawn.
    explicit ReadonlyView(DecoratorStack* decorators);
    ~ReadonlyView() override;

    // Takes the strategy over. The creator sets it right after making the
    // view; until then the view shows nothing and has no units.
    void SetNavigationStrategy(NavigationStrategy* navigation);
    NavigationStrategy* GetNavigationStrategy() const { return m_navigation.get(); }
    // The node of the current unit, null when there is none.
    PrintableArea* GetCurrentNode() const;

    // The current unit with its legends, in render mode 3; nothing without one.
    void Draw(wxDC& dc, const wxRect& rect) override;

    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override;
    // Both setters tell the host afterwards, whether the unit changed or not.
    void SetCurrentUnit(size_t unit) override;
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override;
    void SetCurrentPage(size_t page) override;
    int GetRangeMask() const override;

private:
    OffscreenBuffer m_buffer{OffscreenBuffer::Pixels::kDisplay};
    std::unique_ptr<DecoratorStack> m_decorators;
    std::unique_ptr<NavigationStrategy> m_navigation;

    wxDECLARE_ABSTRACT_CLASS(ReadonlyView);
};
