// The overview: its grid geometry over a stand-in kind with counting cells,
// and the three real kinds over the demo tenant's products: their labels,
// reordering by dragging through the test host (read back from the saved
// book, and undone), and the double-click that opens a cell's own spread or
// page in a composite page designer.
#include "../../book/DemoProducts.h"
#include "../../book/StubApplicationShell.h"
#include "../../render/AGGTestSupport.h"
#include "../MarkedUnit.h"

#include "book/document/BookDocument.h"
#include "book/spreads/FacingPages.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingCalendarNavigation.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "editor/views/EditLayoutView.h"
#include "editor/views/EditSingleView.h"
#include "editor/views/MetaEditorView.h"
#include "editor/views/MultiFacingCalendarView.h"
#include "editor/views/MultiFacingView.h"
#include "editor/views/MultiSingleView.h"
#include "support/PendingEvents.h"
#include "support/WaitForEvents.h"
#include "support/views/ViewTestHost.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/PointerLock.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A stand-in cell that counts how often it was rendered.
class CountingCell : public MarkedUnit
{
public:
    using MarkedUnit::MarkedUnit;
    void Render(RenderContext& context, int mode) override
    {
        ++renders;
        MarkedUnit::Render(context, mode);
    }
    int renders = 0;
};

// A kind whose cells have a chosen aspect and count; it records the labels
// it is asked for and the moves it is asked to make.
class ProbeView : public MultiPageView
{
public:
    ProbeView(int layoutMode, const GuiStyle& style, BookRoot& root, const wxSize& aspect, size_t count)
        : MultiPageView(layoutMode, style), m_aspect(aspect)
    {
        for (size_t i = 0; i < count; ++i)
            cells.push_back(std::make_unique<CountingCell>(root));
    }

    wxSize GetCellAspect() const override { return m_aspect; }
    size_t GetCellCount() const override { return cells.size(); }
    PrintableArea* GetCellNode(size_t cell) const override { return cells[cell].get(); }
    size_t CellToPage(size_t cell) const override { return cell; }
    void MoveCell(int from, int to) override { moves.emplace_back(from, to); }
    void DrawCellLabel(wxDC&, size_t cell, size_t, const wxRect&) override { labels.push_back(cell); }

    std::vector<int> Renders() const
    {
        std::vector<int> renders;
        for (const auto& cell : cells)
            renders.push_back(cell->renders);
        return renders;
    }

    std::vector<std::unique_ptr<CountingCell>> cells;
    std::vector<size_t> labels;
    std::vector<std::pair<int, int>> moves;

private:
    wxSize m_aspect;
};

// Draws the view into a memory picture of size, scrolled down by scrollY as
// the host prepares its context.
wxImage DrawView(BookView& view, const wxSize& size, int scrollY = 0)
{
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetDeviceOrigin(0, -scrollY);
    view.OnDraw(&dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool IsDark(const wxColour& c)
{
    return c.Red() + c.Green() + c.Blue() < 3 * 128;
}

// The horizontal extent [first, last] of dark pixels in rect; (-1, -1) for none.
std::pair<int, int> DarkSpan(const wxImage& picture, const wxRect& rect)
{
    std::pair<int, int> span(-1, -1);
    for (int x = std::max(rect.x, 0); x <= rect.GetRight() && x < picture.GetWidth(); ++x) {
        for (int y = std::max(rect.y, 0); y <= rect.GetBottom() && y < picture.GetHeight(); ++y) {
            if (!IsDark(PixelAt(picture, x, y)))
                continue;
            if (span.first < 0)
                span.first = x;
            span.second = x;
        }
    }
    return span;
}

// The width of a number in the overview's label font.
int LabelWidth(const MultiPageView& view, unsigned number)
{
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(view.GetLabelFont());
    return dc.GetTextExtent(wxString::Format("%u", number)).x;
}

wxColour UnitColour(size_t unit)
{
    return wxColour(static_cast<unsigned char>(20 + 9 * unit), 90, static_cast<unsigned char>(230 - 7 * unit));
}

// The pages of a spread, the empty slot left out.
std::vector<BookPage*> PagesOf(const FacingPages& spread)
{
    std::vector<BookPage*> pages;
    for (BookPage* page : {spread.GetLeftPage(), spread.GetRightPage()})
        if (page)
            pages.push_back(page);
    return pages;
}

// The units an overview moves: the root's spreads, or its pages.
std::vector<std::vector<BookPage*>> UnitsOf(const BookRoot& root, bool spreads)
{
    std::vector<std::vector<BookPage*>> units;
    if (spreads) {
        for (unsigned i = 0; i < root.GetSpreadCount(); ++i)
            units.push_back(PagesOf(*root.GetSpread(i)));
    } else {
        for (unsigned i = 0; i < root.GetPageCount(); ++i)
            units.push_back({root.GetPage(i)});
    }
    return units;
}

// Which unit (by its colour) stands at each place.
std::vector<int> UnitOrder(const BookRoot& root, bool spreads, size_t unitCount)
{
    std::vector<int> order;
    for (const auto& pages : UnitsOf(root, spreads)) {
        int found = -1;
        for (size_t u = 0; u < unitCount; ++u)
            if (!pages.empty() && pages.front()->GetBackgroundColour() == UnitColour(u))
                found = static_cast<int>(u);
        order.push_back(found);
    }
    return order;
}

// The cells in front of which the picture shows the insertion bar: black
// over the bar's whole visible part, two pixels wide in the middle of the
// gap left of the cell, with the gap's background on either side. The
// picture shows the scrolled area from scroll on.
std::vector<int> CellsWithBar(const PaintedPicture& picture, const MultiPageView& view, const wxSize& cellSize,
                              const wxPoint& scroll, const wxColour& background)
{
    std::vector<int> cells;
    for (int k = 0; k < static_cast<int>(view.GetCellCount()); ++k) {
        const wxRect cell = view.GetCellRect(k, cellSize);
        wxRect bar(cell.x - 5 - scroll.x, cell.y - scroll.y, 2, cell.height);
        bar.Intersect(wxRect(picture.GetImage().GetSize()));
        if (bar.IsEmpty())
            continue;
        bool black = true;
        for (int y = bar.y; y <= bar.GetBottom() && black; ++y)
            for (int x = bar.x; x <= bar.GetRight() && black; ++x)
                black = ColoursMatch(picture.At(x, y), *wxBLACK);
        const int middle = bar.y + bar.height / 2;
        if (black && ColoursMatch(picture.At(bar.x - 1, middle), background) &&
            ColoursMatch(picture.At(bar.GetRight() + 1, middle), background))
            cells.push_back(k);
    }
    return cells;
}

enum class Kind { Facing, FacingCalendar, Single };

struct Product {
    const char* layout;
    const char* cover;
    unsigned pages;
    Kind kind;
};

class MultiPageViewGuiTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void TearDown() override
    {
        m_views.clear();
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    // A document of the book with its history and the view bound to it; the
    // view goes at the end of the test and takes the document with it.
    template <class View>
    View& Bind(Book& book, View* view)
    {
        auto* document = new BookDocument;
        document->SetCommandProcessor(document->OnCreateCommandProcessor());
        book.IncRef();
        document->SetBook(&book);
        view->SetDocument(document);
        EXPECT_TRUE(view->OnCreate(document, 0));
        m_views.emplace_back(view);
        return *view;
    }

    // The overview the work modes make for the product, page offset 1.
    MultiPageView& Overview(Book& book, Kind kind)
    {
        MultiPageView* view = nullptr;
        if (kind == Kind::Facing)
            view = new MultiFacingView(1, book.GetRoot().HasTopBottomSpreads(), *m_style);
        else if (kind == Kind::FacingCalendar)
            view = new MultiFacingCalendarView(1, *m_style);
        else
            view = new MultiSingleView(1, *m_style);
        view->SetPageOffset(1);
        return Bind(book, view);
    }

    ProbeView& Probe(int mode, const wxSize& aspect, size_t count)
    {
        if (!m_probeBook)
            m_probeBook = Make("A4-hoch", "hard", 24);
        return Bind(*m_probeBook, new ProbeView(mode, *m_style, m_probeBook->GetRoot(), aspect, count));
    }

    static BookDocument& DocumentOf(BookView& view) { return *wxStaticCast(view.GetDocument(), BookDocument); }

    // Views hold their documents, which must not ask to save on the way out.
    struct ViewRelease {
        void operator()(BookView* view) const
        {
            if (view->GetDocument())
                view->GetDocument()->Modify(false);
            delete view;
        }
    };
    std::vector<std::unique_ptr<BookView, ViewRelease>> m_views;
    HeldBook m_probeBook;
};

} // namespace

// Cells, pitches and scrolled areas, including areas too narrow or too low
// for the margins: they hold no cells and nothing divides by zero.
TEST_F(MultiPageViewGuiTest, LaysOutTheCells)
{
    struct Case {
        int mode;
        wxSize client;
        wxSize aspect;
        size_t count;
        wxSize cell;
        wxPoint cell1, cell3;
        wxSize virtualSize;
    };
    const Case cases[] = {
        {1, {640, 480}, {2, 1}, 7, {200, 100}, {220, 10}, {10, 130}, {640, 360}},
        {1, {1280, 800}, {4960, 3508}, 51, {413, 292}, {433, 10}, {10, 322}, {1280, 5304}},
        {1, {640, 480}, {1, 2}, 0, {200, 400}, {220, 10}, {10, 430}, {640, 0}},
        {0, {800, 220}, {2, 1}, 5, {400, 200}, {420, 10}, {1240, 10}, {2060, 220}},
        {1, {46, 300}, {2, 1}, 7, {2, 1}, {22, 10}, {10, 31}, {46, 63}},
        // No room: narrower or lower than the margins.
        {1, {42, 300}, {2, 1}, 7, {0, 0}, {20, 10}, {10, 30}, {42, 300}},
        {1, {43, 300}, {2, 1}, 7, {0, 0}, {20, 10}, {10, 30}, {43, 300}},
        {1, {12, 300}, {2, 1}, 7, {0, 0}, {20, 10}, {10, 30}, {12, 300}},
        {1, {0, 0}, {2, 1}, 7, {0, 0}, {20, 10}, {10, 30}, {0, 0}},
        {0, {300, 15}, {2, 1}, 7, {0, 0}, {20, 10}, {40, 10}, {300, 15}},
        {0, {300, 20}, {2, 1}, 7, {0, 0}, {20, 10}, {40, 10}, {300, 20}},
    };
    for (const Case& c : cases) {
        ProbeView& view = Probe(c.mode, c.aspect, c.count);
        const std::string what = std::to_string(c.mode) + ": " + std::to_string(c.client.x) + " × " +
                                 std::to_string(c.client.y);
        const wxSize cell = view.GetCellSize(c.client);
        EXPECT_EQ(cell, c.cell) << what;
        EXPECT_EQ(view.GetCellRect(1, cell).GetTopLeft(), c.cell1) << what;
        EXPECT_EQ(view.GetCellRect(3, cell).GetTopLeft(), c.cell3) << what;
        EXPECT_EQ(view.GetVirtualSize(c.client), c.virtualSize) << what;

        DrawView(view, wxSize(std::max(c.client.x, 1), std::max(c.client.y, 1)));
        if (c.cell.x == 0) {
            EXPECT_EQ(view.Renders(), std::vector<int>(c.count, 0)) << what << ": no cells drawn";
            EXPECT_TRUE(view.labels.empty()) << what;
            for (const wxPoint& p : {wxPoint(10, 10), wxPoint(11, 11), wxPoint(25, 40), wxPoint(200, 12)})
                EXPECT_EQ(view.HitTest(p), -1) << what << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(MultiPageViewGuiTest, HitsTheCellLeftOfAndAboveAGap)
{
    // 642 wide: cells 200 × 100, and two pixels to spare right of column 2.
    ProbeView& grid = Probe(1, wxSize(2, 1), 9);
    DrawView(grid, wxSize(642, 400));
    ProbeView& row = Probe(0, wxSize(2, 1), 4);
    DrawView(row, wxSize(300, 120)); // cells 200 × 100

    struct Case {
        ProbeView* view;
        wxPoint point;
        int cell;
    };
    const Case cases[] = {
        {&grid, {9, 50}, -1},   {&grid, {50, 9}, -1},  {&grid, {10, 10}, 0},    {&grid, {219, 50}, 0},
        {&grid, {50, 129}, 0},  {&grid, {220, 10}, 1}, {&grid, {641, 50}, 2},   {&grid, {640, 250}, 8},
        {&grid, {50, 130}, 3},  {&grid, {9, 130}, -1}, {&row, {9, 50}, -1},     {&row, {215, 50}, 0},
        {&row, {650, 100}, 3},  {&row, {50, 129}, 0},  {&row, {50, 130}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.view->HitTest(c.point), c.cell) << c.point.x << ", " << c.point.y;
}

// A paint renders each cell whose row meets the visible band once, and no
// other; labels go with the rows whose label strip shows.
TEST_F(MultiPageViewGuiTest, PaintsOnlyTheRowsInView)
{
    struct Case {
        int scroll;
        std::vector<int> renders;
        size_t firstLabel, lastLabel;
    };
    // Rows of 100-pixel cells start at 10, 130, 250 and 370; the band is 200 high.
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 0, 5},
        {110, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 0, 8},  // row 0's last line just shows
        {111, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 0, 8},  // its label strip still shows
        {131, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 3, 8},
        {400, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}, 9, 11},
    };
    for (const Case& c : cases) {
        ProbeView& view = Probe(1, wxSize(2, 1), 12);
        DrawView(view, wxSize(640, 200), c.scroll);
        EXPECT_EQ(view.Renders(), c.renders) << "scrolled by " << c.scroll;
        ASSERT_FALSE(view.labels.empty());
        EXPECT_EQ(view.labels.front(), c.firstLabel) << "scrolled by " << c.scroll;
        EXPECT_EQ(view.labels.back(), c.lastLabel) << "scrolled by " << c.scroll;
    }
    // The cells land where they belong in the scrolled picture.
    ProbeView& view = Probe(1, wxSize(2, 1), 12);
    const wxImage picture = DrawView(view, wxSize(640, 200), 131);
    EXPECT_EQ(PixelAt(picture, 225, 250 - 131 + 5), MarkedUnit::Mark()) << "cell 7's corner";
    EXPECT_EQ(PixelAt(picture, 300, 250 - 131 + 50), MarkedUnit::Fill());
    EXPECT_EQ(PixelAt(picture, 215, 250 - 131 + 50), *wxWHITE) << "the gap stays clear";
}

// Page numbers under the pages of each spread; a hardcover book's first
// spread has only its right page and its last only its left one.
TEST_F(MultiPageViewGuiTest, LabelsThePagesOfEachCell)
{
    struct Case {
        Product product;
        bool stacked;
        size_t cell;
        // Numbers under (or beside) the first and the second page; 0 for none.
        unsigned first, second;
    };
    const Case cases[] = {
        {{"A4-hoch", "hard", 24, Kind::Facing}, false, 0, 0, 1},
        {{"A4-hoch", "hard", 24, Kind::Facing}, false, 4, 8, 9},
        {{"A4-hoch", "hard", 24, Kind::Facing}, false, 12, 24, 0},
        {{"A4-hoch", "layflat", 24, Kind::Facing}, false, 0, 1, 2},
        {{"A4-hoch", "layflat", 24, Kind::Facing}, false, 11, 23, 24},
        // Stacked: beside the upper and the lower page, in the left margin.
        {{"A4-hoch", "hard", 24, Kind::Facing}, true, 0, 0, 1},
        {{"A4-hoch", "hard", 24, Kind::Facing}, true, 3, 6, 7},
        {{"A4-hoch", "hard", 24, Kind::Facing}, true, 12, 24, 0},
        {{"tisch-a5", "Spiralbindung", 12, Kind::FacingCalendar}, false, 10, 11, 0},
        {{"wand-a3", "Spiralbindung", 12, Kind::Single}, false, 8, 9, 0},
    };
    for (const Case& c : cases) {
        HeldBook book = Make(c.product.layout, c.product.cover, c.product.pages);
        ASSERT_TRUE(book);
        MultiPageView* made = c.stacked ? new MultiFacingView(1, true, *m_style) : nullptr;
        MultiPageView& view = made ? Bind(*book, made) : Overview(*book, c.product.kind);
        const wxSize client(640, 400);
        const wxSize cellSize = view.GetCellSize(client);
        const wxRect cell = view.GetCellRect(static_cast<int>(c.cell), cellSize);
        const int scroll = cell.y - 10;
        const wxImage picture = DrawView(view, wxSize(client.x, cellSize.y + 40), scroll);
        const wxRect onScreen(cell.x, cell.y - scroll, cell.width, cell.height);
        const std::string what = std::string(c.product.cover) + (c.stacked ? " stacked" : "") + " cell " +
                                 std::to_string(c.cell);

        // Where each number stands: the halves under the cell, or the quarters
        // left of a stacked one; a single page's number under the whole cell.
        const bool single = c.product.kind != Kind::Facing;
        std::vector<std::pair<wxRect, int>> places; // strip, expected centre (or right end)
        if (c.stacked) {
            ASSERT_EQ(onScreen.x, 10) << "cells of the first column";
            places.push_back({wxRect(0, onScreen.y, onScreen.x, onScreen.height / 2), onScreen.x - 1});
            places.push_back({wxRect(0, onScreen.y + onScreen.height / 2, onScreen.x, onScreen.height / 2),
                              onScreen.x - 1});
        } else if (single) {
            places.push_back({wxRect(onScreen.x, onScreen.GetBottom() + 1, onScreen.width, 18),
                              onScreen.x + onScreen.width / 2});
        } else {
            const int half = onScreen.width / 2;
            places.push_back({wxRect(onScreen.x, onScreen.GetBottom() + 1, half, 18), onScreen.x + half / 2});
            places.push_back(
                {wxRect(onScreen.x + half, onScreen.GetBottom() + 1, half, 18), onScreen.x + half + half / 2});
        }
        const unsigned numbers[] = {c.first, c.second};
        for (size_t slot = 0; slot < places.size(); ++slot) {
            const auto [first, last] = DarkSpan(picture, places[slot].first);
            if (numbers[slot] == 0) {
                EXPECT_EQ(first, -1) << what << ": no number at slot " << slot;
                continue;
            }
            ASSERT_GE(first, 0) << what << ": a number at slot " << slot;
            const int width = LabelWidth(view, numbers[slot]);
            EXPECT_NEAR(last - first + 1, width, 3) << what << ": " << numbers[slot];
            const int at = c.stacked ? last : (first + last) / 2;
            EXPECT_NEAR(at, places[slot].second, 3) << what << ": " << numbers[slot];
        }
    }
}

// Dragging a cell in front of another through the host moves that spread or
// page in the saved book, as one undo step; the first and last spreads of a
// hardcover book stay, and a release where the drag began changes nothing.
TEST_F(MultiPageViewGuiTest, RealPointerDragOfACellReordersTheBook)
{
    // The left button captures the display's one pointer.
    const PointerLock pointer;
    struct Case {
        Product product;
        int from, over, to; // press, move over, release
        bool moves;
    };
    const Case cases[] = {
        {{"A4-hoch", "hard", 24, Kind::Facing}, 3, 5, 6, true},
        {{"A4-hoch", "hard", 24, Kind::Facing}, 7, 2, 1, true},
        {{"tisch-a5", "Spiralbindung", 12, Kind::FacingCalendar}, 0, 1, 4, true},
        {{"wand-a3", "Spiralbindung", 12, Kind::Single}, 4, 1, 2, true},
        {{"A4-hoch", "hard", 24, Kind::Facing}, 4, 6, 4, false},   // back where it began
        {{"A4-hoch", "hard", 24, Kind::Facing}, 4, 5, 12, false},  // onto the last spread
        {{"A4-hoch", "hard", 24, Kind::Facing}, 4, 5, 0, false},   // onto the first spread
        {{"A4-hoch", "hard", 24, Kind::Facing}, 0, 5, 6, false},   // the first spread stays
    };
    for (const Case& c : cases) {
        HeldBook book = Make(c.product.layout, c.product.cover, c.product.pages);
        ASSERT_TRUE(book);
        const bool spreads = c.product.kind != Kind::Single;
        const auto units = UnitsOf(book->GetRoot(), spreads);
        for (size_t u = 0; u < units.size(); ++u)
            for (BookPage* page : units[u])
                page->SetBackgroundColour(UnitColour(u));
        const std::string before = Write(*book);

        // Clear of the screen's origin and centre, where other tests' windows open.
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Übersicht", wxPoint(560, 540), wxSize(700, 470));
        auto* host = new ViewTestHost(frame);
        frame->Show();
        MultiPageView& view = Overview(*book, c.product.kind);
        host->SetView(&view);
        view.NotifyChanged();
        DispatchPendingEvents();
        host->Refresh();
        host->Update();
        ASSERT_TRUE(WaitForEvents([&] { return view.HitTest(wxPoint(12, 12)) == 0; }, 5000)) << "painted";
        const wxSize cellSize = view.GetCellSize(host->GetClientSize());
        auto centre = [&](int cell) {
            const wxRect rect = view.GetCellRect(cell, cellSize);
            return host->CalcScrolledPosition(rect.GetPosition() + rect.GetSize() / 2);
        };
        const std::string what = std::string(c.product.layout) + " " + std::to_string(c.from) + " → " +
                                 std::to_string(c.to);

        // The bars the host's next paint shows.
        auto bars = [&] {
            const PaintedPicture picture(
                host->GetClientSize(),
                [&](wxDC& dc, const wxRect& rect) {
                    host->DoPrepareDC(dc);
                    view.Draw(dc, rect);
                },
                false, host->GetBackgroundColour());
            return CellsWithBar(picture, view, view.GetCellSize(host->GetClientSize()),
                                host->CalcUnscrolledPosition(wxPoint(0, 0)),
                                host->GetBackgroundColour());
        };
        using Cells = std::vector<int>;

        SendMouseEvent(host, wxEVT_LEFT_DOWN, centre(c.from));
        EXPECT_EQ(bars(), Cells()) << what << ": no bar before the pointer moves";
        const bool dragging = view.IsDragging();
        SendMouseEvent(host, wxEVT_MOTION, centre(c.over));
        EXPECT_EQ(bars(), dragging ? Cells{c.over} : Cells()) << what;
        SendMouseEvent(host, wxEVT_MOTION, centre(c.to));
        const bool onTarget = dragging && (c.moves || c.to == c.from);
        EXPECT_EQ(view.GetDropTarget(), onTarget ? c.to : -1) << what;
        EXPECT_EQ(bars(), onTarget ? Cells{c.to} : Cells()) << what << ": the bar stands where the drop goes";
        SendMouseEvent(host, wxEVT_LEFT_UP, centre(c.to));
        EXPECT_FALSE(view.IsDragging());
        EXPECT_FALSE(host->HasCapture());
        EXPECT_EQ(bars(), Cells()) << what << ": the bar goes with the drop";

        wxCommandProcessor& history = *DocumentOf(view).GetCommandProcessor();
        const std::string after = Write(*book);
        HeldBook saved = Read(after);
        ASSERT_TRUE(saved);
        std::vector<int> expected;
        for (size_t u = 0; u < units.size(); ++u)
            expected.push_back(static_cast<int>(u));
        if (c.moves) {
            expected.erase(expected.begin() + c.from);
            expected.insert(expected.begin() + (c.to > c.from ? c.to - 1 : c.to), c.from);
        }
        EXPECT_EQ(UnitOrder(saved->GetRoot(), spreads, units.size()), expected) << what;
        EXPECT_EQ(history.CanUndo(), c.moves) << what;
        if (c.moves) {
            ASSERT_TRUE(history.Undo());
            EXPECT_EQ(Write(*book), before) << what << ": undone";
        } else {
            EXPECT_EQ(after, before) << what;
        }
        host->SetView(nullptr);
        view.SetHost(nullptr);
        frame->Destroy();
        DispatchPendingEvents();
    }
}

// A double-click opens the cell's own spread or page in the page designer:
// the main window hands the number to the designer's composite view, which
// turns it into its page index.
TEST_F(MultiPageViewGuiTest, DoubleClickOpensTheCellsOwnSpreadOrPage)
{
    const Product products[] = {
        {"A4-hoch", "hard", 24, Kind::Facing},
        {"A4-hoch", "layflat", 24, Kind::Facing},
        {"quadrat-30", "soft", 24, Kind::Facing},
        {"A4-hoch", "heft", 24, Kind::Facing},
        {"tisch-a5", "Spiralbindung", 12, Kind::FacingCalendar},
        {"wand-a3", "Spiralbindung", 12, Kind::Single},
    };
    for (const Product& p : products) {
        HeldBook book = Make(p.layout, p.cover, p.pages);
        ASSERT_TRUE(book);
        BookRoot& root = book->GetRoot();
        MultiPageView& view = Overview(*book, p.kind);
        // The designer as the work modes build it: an editing view of the
        // cover and one of the inner spreads or pages, over the document.
        BookDocument& document = DocumentOf(view);
        auto editing = [&](bool spreads, NavigationStrategy* navigation) {
            auto* stack = new EditorDecoratorStack(new BookEditor(&document));
            EditorView* part = spreads ? static_cast<EditorView*>(new EditLayoutView(stack)) : new EditSingleView(stack);
            part->SetNavigationStrategy(navigation);
            return part;
        };
        EditorView* cover = nullptr;
        EditorView* inner = nullptr;
        if (p.kind == Kind::Facing) {
            cover = editing(true, new CoverNavigation(*book));
            inner = editing(true, root.FirstSpreadHasLeftPage()
                                      ? static_cast<NavigationStrategy*>(new FacingNavigation(*book))
                                      : new FacingCoverNavigation(*book));
        } else {
            cover = editing(false, new PhysicalNavigation(*book, true, true, false));
            inner = p.kind == Kind::FacingCalendar ? editing(true, new FacingCalendarNavigation(*book))
                                                   : editing(false, new PhysicalNavigation(*book, false, false, false));
        }
        MetaEditorView designer(cover, inner, true);
        StubApplicationShell shell(m_factory.get());
        shell.onEditPage = [&](size_t number) { designer.GoToPageNumber(number); };

        const wxSize client(640, 400);
        DrawView(view, client);
        const wxSize cellSize = view.GetCellSize(client);
        for (size_t cell = 0; cell < view.GetCellCount(); ++cell) {
            designer.SetCurrentUnit(0);
            wxMouseEvent click(wxEVT_LEFT_DCLICK);
            click.SetPosition(view.GetCellRect(static_cast<int>(cell), cellSize).GetPosition() + wxPoint(3, 3));
            view.ProcessEvent(click);
            const PrintableArea* expected = p.kind == Kind::Single
                                                ? static_cast<PrintableArea*>(root.GetPage(static_cast<unsigned>(cell)))
                                                : root.GetSpread(static_cast<unsigned>(cell));
            EXPECT_EQ(designer.GetActiveView(), inner) << p.cover << " cell " << cell;
            EXPECT_EQ(inner->GetUnit(), expected) << p.cover << " cell " << cell;
        }
        EXPECT_EQ(shell.editedPages.size(), view.GetCellCount());

        // Nothing opens from the margins or the empty place after the last cell.
        shell.editedPages.clear();
        const wxRect afterLast = view.GetCellRect(static_cast<int>(view.GetCellCount()), cellSize);
        for (const wxPoint& point : {wxPoint(5, 50), wxPoint(50, 5), afterLast.GetPosition() + wxPoint(5, 5)}) {
            wxMouseEvent click(wxEVT_LEFT_DCLICK);
            click.SetPosition(point);
            view.ProcessEvent(click);
        }
        EXPECT_TRUE(shell.editedPages.empty()) << p.cover;
    }
}

// Without a book the overview draws nothing, is as large as the client and
// ignores the mouse.
TEST_F(MultiPageViewGuiTest, ADocumentWithoutABookShowsNothing)
{
    auto* view = new MultiFacingView(1, false, *m_style);
    auto* document = new BookDocument;
    view->SetDocument(document);
    m_views.emplace_back(view);
    StubApplicationShell shell(m_factory.get());
    EXPECT_EQ(view->GetCellAspect(), wxSize(1, 1));
    EXPECT_EQ(view->GetCellCount(), 0u);
    EXPECT_EQ(view->GetVirtualSize(wxSize(300, 200)), wxSize(300, 200));
    const wxImage picture = DrawView(*view, wxSize(300, 200));
    EXPECT_EQ(CountPixelsNot(picture, *wxWHITE), 0);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK}) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(50, 50));
        view->ProcessEvent(event);
    }
    EXPECT_FALSE(view->IsDragging());
    EXPECT_TRUE(shell.editedPages.empty());
}
