// The composite views over stand-in views: how the designer's composite
// joins the cover and the inner view into one sequence of units and pages
// and hands everything to the active one, how the card preview splits its
// area, and who deletes the views.
#include "book/document/BookDataObject.h"
#include "controls/ProgramEvents.h"
#include "editor/views/MetaEditorView.h"
#include "editor/views/MetaFacingView.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

// A view with fixed counts that records what reaches it.
class StubView : public BookView
{
public:
    StubView(size_t units, size_t pages, bool* deleted = nullptr) : m_units(units), m_pages(pages), m_deleted(deleted)
    {
        // The handler does not call Skip, so wxWidgets counts a menu event as handled and
        // ProcessEvent returns true; the tests read menuEvents to see which sub-view got the
        // event.
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { ++menuEvents; });
    }
    ~StubView() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    size_t GetUnitCount() const override { return m_units; }
    size_t GetCurrentUnit() const override { return unit; }
    // Units out of range are ignored, but SetCurrentPage below takes any value, so the page cases
    // can see an index past the end handed on unchanged.
    void SetCurrentUnit(size_t u) override
    {
        if (u < m_units)
            unit = u;
    }
    size_t GetPageCount() const override { return m_pages; }
    size_t GetCurrentPage() const override { return page; }
    void SetCurrentPage(size_t p) override { page = p; }
    int GetRangeMask() const override { return rangeMask; }

    void Draw(wxDC&, const wxRect& rect) override { drawn.push_back(rect); }
    // Adding grow to the client size makes the inner view's answer differ from the cover's, which
    // shows which one the composite asked.
    wxSize GetVirtualSize(const wxSize& client) const override { return client + grow; }
    bool AcceptsDrops() const override { return acceptsDrops; }
    wxString GetHintText(const wxPoint&) override { return hint; }
    wxDragResult OnDragOver(BookDataObject*, const wxPoint&, wxDragResult) override { return dragAnswer; }
    wxDragResult OnDropData(BookDataObject*, const wxPoint&, wxDragResult) override { return dropAnswer; }

    size_t unit = 0;
    size_t page = 0;
    int rangeMask = 0;
    int menuEvents = 0;
    std::vector<wxRect> drawn;
    wxSize grow;
    bool acceptsDrops = false;
    wxString hint;
    wxDragResult dragAnswer = wxDragNone;
    wxDragResult dropAnswer = wxDragNone;

private:
    size_t m_units;
    size_t m_pages;
    bool* m_deleted;
};

// A photo book's designer: the cover (one unit of two pages) and twelve
// spreads of 24 pages.
struct Designer {
    StubView cover{1, 2};
    StubView inner{12, 24};
    // The last argument is false, so the composite does not own the views. Members are destroyed
    // in reverse order, so view goes before cover and inner.
    MetaEditorView view{&cover, &inner, false};
};

} // namespace

TEST(MetaViewGuiTest, TheDesignerCountsTheCoverFirst)
{
    Designer d;
    // The cover comes first: 13 units is 1 + 12, and 26 pages is 2 + 24.
    EXPECT_EQ(d.view.GetUnitCount(), 13u);
    EXPECT_EQ(d.view.GetPageCount(), 26u);
    EXPECT_EQ(d.view.GetActiveView(), &d.cover) << "it starts on the cover";

    struct Case {
        size_t unit;
        const BookView* active;
        size_t subUnit;
    };
    // Composite unit 0 is the cover. Any later unit u maps to inner unit u - 1, so unit 5 gives
    // inner unit 4 and unit 12 gives inner unit 11.
    const Case units[] = {{5, &d.inner, 4}, {0, &d.cover, 0}, {1, &d.inner, 0}, {12, &d.inner, 11}};
    for (const Case& c : units) {
        d.view.SetCurrentUnit(c.unit);
        EXPECT_EQ(d.view.GetActiveView(), c.active) << "unit " << c.unit;
        EXPECT_EQ(static_cast<StubView*>(d.view.GetActiveView())->unit, c.subUnit) << "unit " << c.unit;
        EXPECT_EQ(d.view.GetCurrentUnit(), c.unit);
    }

    // The two masks differ, so GetRangeMask shows which sub-view answered.
    d.inner.rangeMask = 15;
    d.cover.rangeMask = 48;
    struct PageCase {
        size_t page;
        const BookView* active;
        size_t subPage;
        int mask;
    };
    // Pages 0 and 1 are the cover's. Page p ≥ 2 maps to inner page p - 2, so 7 gives 5 and 40
    // gives 38, even though the inner view has only 24 pages.
    const PageCase pages[] = {
        {1, &d.cover, 1, 48}, {2, &d.inner, 0, 15}, {7, &d.inner, 5, 15},
        {40, &d.inner, 38, 15}, // past the end: handed on all the same
        {0, &d.cover, 0, 48},
    };
    for (const PageCase& c : pages) {
        d.view.SetCurrentPage(c.page);
        EXPECT_EQ(d.view.GetActiveView(), c.active) << "page " << c.page;
        EXPECT_EQ(static_cast<StubView*>(d.view.GetActiveView())->page, c.subPage) << "page " << c.page;
        EXPECT_EQ(d.view.GetCurrentPage(), c.page);
        EXPECT_EQ(d.view.GetRangeMask(), c.mask);
    }
}

TEST(MetaViewGuiTest, TheDesignerNumbersTheInnerPagesOnly)
{
    Designer d;
    // Page number 0 means the cover's first page, index 0. Number n ≥ 1 becomes index n + 1,
    // skipping the two cover pages, and is clamped to the last index 25. So 24 gives 25, and 25 or
    // 1000 also give 25.
    const std::pair<size_t, size_t> toIndex[] = {{0, 0}, {1, 2}, {2, 3}, {24, 25}, {25, 25}, {1000, 25}};
    for (const auto& [number, index] : toIndex)
        EXPECT_EQ(d.view.PageNumberToIndex(number), index) << "number " << number;
    // The reverse mapping: both cover indices give number 0, and index i ≥ 2 gives i - 1.
    const std::pair<size_t, size_t> toNumber[] = {{0, 0}, {1, 0}, {2, 1}, {25, 24}};
    for (const auto& [index, number] : toNumber)
        EXPECT_EQ(d.view.PageIndexToNumber(index), number) << "index " << index;

    // Number 3 is index 4, which is inner page 4 - 2 = 2.
    d.view.GoToPageNumber(3);
    EXPECT_EQ(d.view.GetActiveView(), &d.inner);
    EXPECT_EQ(d.inner.page, 2u);
    d.view.GoToPageNumber(0);
    EXPECT_EQ(d.view.GetActiveView(), &d.cover) << "number 0 is the first page: the cover";
}

TEST(MetaViewGuiTest, TheDesignerStaysWhenTheInnerViewHasNoUnits)
{
    StubView cover(1, 2);
    StubView inner(0, 0);
    MetaEditorView view(&cover, &inner, false);
    // Unit 1 would be the inner view's first unit, but it has none, so the composite stays on the
    // cover and reports unit 0.
    view.SetCurrentUnit(1);
    EXPECT_EQ(view.GetActiveView(), &cover);
    EXPECT_EQ(view.GetCurrentUnit(), 0u);
}

// Drawing, sizes, drops, hints and events go to the active view only; the
// host goes to both, so either can tell the canvas about changes.
TEST(MetaViewGuiTest, TheDesignerHandsEverythingToTheActiveView)
{
    Designer d;
    d.inner.grow = wxSize(0, 500);
    d.inner.acceptsDrops = true;
    d.inner.hint = "Doppelklicken";
    d.inner.dragAnswer = wxDragCopy;
    d.inner.dropAnswer = wxDragMove;
    wxFrame host(nullptr, wxID_ANY, "Seiten");
    // The host is handed to the composite and to both sub-views.
    d.view.SetHost(&host);
    EXPECT_EQ(d.cover.GetHost(), &host);
    EXPECT_EQ(d.inner.GetHost(), &host);
    EXPECT_EQ(d.view.GetHost(), &host);

    wxBitmap bitmap(50, 40);
    wxMemoryDC dc(bitmap);
    BookDataObject data;
    for (StubView* active : {&d.cover, &d.inner}) {
        // Page 0 makes the cover active, and page 2, the first inner page, makes the inner view
        // active.
        d.view.SetCurrentPage(active == &d.cover ? 0 : 2);
        ASSERT_EQ(d.view.GetActiveView(), active);
        const bool inner = active == &d.inner;
        // Only the inner view adds its grow of 500 to the height.
        EXPECT_EQ(d.view.GetVirtualSize(wxSize(300, 200)), inner ? wxSize(300, 700) : wxSize(300, 200));
        EXPECT_EQ(d.view.AcceptsDrops(), inner);
        EXPECT_EQ(d.view.GetHintText(wxPoint(3, 4)), inner ? "Doppelklicken" : "");
        EXPECT_EQ(d.view.OnDragOver(&data, wxPoint(1, 1), wxDragCopy), inner ? wxDragCopy : wxDragNone);
        EXPECT_EQ(d.view.OnDropData(&data, wxPoint(1, 1), wxDragCopy), inner ? wxDragMove : wxDragNone);
        // The rectangle drawn is the device context's full 50 × 40 area, as checked after the
        // loop.
        d.view.OnDraw(&dc);
        wxCommandEvent menu(wxEVT_MENU, wxID_COPY);
        EXPECT_TRUE(d.view.ProcessEvent(menu));
        // The stub binds no handler for EditorCommandEvent, so the active view leaves this event
        // unhandled.
        wxCommandEvent editing(EditorCommandEvent, 0);
        EXPECT_FALSE(d.view.ProcessEvent(editing)) << "what the active view leaves, the composite leaves too";
    }
    // Each sub-view drew once and got one menu event, once in each pass while it was active, so
    // the inactive view received nothing.
    for (StubView* sub : {&d.cover, &d.inner}) {
        ASSERT_EQ(sub->drawn.size(), 1u);
        EXPECT_EQ(sub->drawn[0], wxRect(0, 0, 50, 40));
        EXPECT_EQ(sub->menuEvents, 1);
    }
}

TEST(MetaViewGuiTest, TheCardPreviewSplitsItsArea)
{
    struct Case {
        bool sideBySide;
        wxRect area;
        wxRect first, second;
    };
    // Side by side, each half is width / 2 wide and the second starts at x + width / 2, so 101
    // gives 50 + 50 with one column left over. Stacked, 61 high gives two parts of 30. A 1 × 1
    // area gives two zero-width rectangles at the same place.
    const Case cases[] = {
        {true, wxRect(7, 3, 101, 60), wxRect(7, 3, 50, 60), wxRect(57, 3, 50, 60)}, // column 107 stays empty
        {true, wxRect(0, 0, 100, 60), wxRect(0, 0, 50, 60), wxRect(50, 0, 50, 60)},
        {false, wxRect(4, 9, 80, 61), wxRect(4, 9, 80, 30), wxRect(4, 39, 80, 30)},
        {true, wxRect(0, 0, 1, 1), wxRect(0, 0, 0, 1), wxRect(0, 0, 0, 1)},
    };
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    for (const Case& c : cases) {
        StubView first(1, 2), second(1, 2);
        // The views are not owned, because they live on the stack of this loop.
        MetaFacingView view(&first, &second, c.sideBySide, false);
        view.Draw(dc, c.area);
        ASSERT_EQ(first.drawn.size(), 1u);
        ASSERT_EQ(second.drawn.size(), 1u);
        EXPECT_EQ(first.drawn[0], c.first) << c.area.width << " × " << c.area.height;
        EXPECT_EQ(second.drawn[0], c.second) << c.area.width << " × " << c.area.height;
    }
}

// The card preview is one unit of one page that handles its own events and
// keeps its host to itself.
TEST(MetaViewGuiTest, TheCardPreviewIsOneUnit)
{
    // The sub-views' counts are not 1, so the totals of 1 come from the composite itself.
    StubView first(1, 2), second(3, 4);
    MetaFacingView view(&first, &second, true, false);
    view.SetCurrentUnit(2);
    view.SetCurrentPage(3);
    EXPECT_EQ(view.GetUnitCount(), 1u);
    EXPECT_EQ(view.GetPageCount(), 1u);
    EXPECT_EQ(view.GetCurrentUnit(), 0u);
    EXPECT_EQ(view.GetCurrentPage(), 0u);
    EXPECT_EQ(view.GetRangeMask(), 0);
    // SetCurrentUnit(2) and SetCurrentPage(3) on the composite did not reach the sub-views.
    EXPECT_EQ(second.unit, 0u);
    EXPECT_EQ(second.page, 0u);

    wxFrame host(nullptr, wxID_ANY, "Vorschau");
    view.SetHost(&host);
    EXPECT_EQ(view.GetHost(), &host);
    EXPECT_EQ(first.GetHost(), nullptr);
    EXPECT_EQ(second.GetHost(), nullptr);
    EXPECT_FALSE(view.AcceptsDrops());
    wxCommandEvent menu(wxEVT_MENU, wxID_COPY);
    // The menu event is not passed to either sub-view, so nothing handles it.
    EXPECT_FALSE(view.ProcessEvent(menu));
    EXPECT_EQ(first.menuEvents + second.menuEvents, 0);
}

TEST(MetaViewGuiTest, OnlyAnOwningCompositeDeletesItsViews)
{
    for (bool owns : {true, false}) {
        bool firstDeleted = false, secondDeleted = false;
        auto* first = new StubView(1, 2, &firstDeleted);
        auto* second = new StubView(1, 2, &secondDeleted);
        // The composite is deleted right away. The flags show whether it deleted the sub-views in
        // its destructor.
        delete new MetaEditorView(first, second, owns);
        EXPECT_EQ(firstDeleted, owns);
        EXPECT_EQ(secondDeleted, owns);
        // A composite that does not own its views leaves them to the caller to delete.
        if (!owns) {
            delete first;
            delete second;
        }
        bool onlyDeleted = false;
        // The second view is null and the composite owns its views, so its destructor has to skip
        // the missing one and still delete the first.
        delete new MetaFacingView(new StubView(1, 2, &onlyDeleted), nullptr, true, true);
        EXPECT_TRUE(onlyDeleted) << "a missing view is skipped";
    }
}
