// The document view base over real books, bound to a BookDocument and hosted
// by the test host canvas: page-number conversion, drawing, the change
// notice, and what the host does with the view. And the document
// template's view, which handles nothing.
#include "../../book/DemoProducts.h"

#include "book/document/BookDataObject.h"
#include "book/document/BookDocument.h"
#include "controls/ProgramEvents.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "editor/views/BookView.h"
#include "editor/views/DummyView.h"
#include "support/PendingEvents.h"
#include "support/WaitForEvents.h"
#include "support/views/ViewTestHost.h"
#include "support/windows/PointerLock.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr size_t kNoPage = std::numeric_limits<size_t>::max();

// A view that answers through a navigation strategy and records what its
// host asks and sends.
class RecordingView : public BookView
{
public:
    explicit RecordingView(NavigationStrategy* navigation) : m_navigation(navigation)
    {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MOTION,
                                 wxEVT_MOUSEWHEEL})
            Bind(wxEventTypeTag<wxMouseEvent>(type), [this](wxMouseEvent& event) { mice.push_back({event.GetEventType(), event.GetPosition()}); });
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { ++capturesLost; });
    }

    size_t GetUnitCount() const override { return m_navigation->GetUnitCount(); }
    size_t GetCurrentUnit() const override { return m_navigation->GetCurrentUnit(); }
    void SetCurrentUnit(size_t unit) override { m_navigation->SetCurrentUnit(unit); }
    size_t GetPageCount() const override { return m_navigation->GetPageCount(); }
    size_t GetCurrentPage() const override { return m_navigation->GetCurrentPage(); }
    void SetCurrentPage(size_t page) override { m_navigation->SetCurrentPage(page); }
    int GetRangeMask() const override { return m_navigation->GetRangeMask(); }

    void Draw(wxDC&, const wxRect& rect) override { drawn.push_back(rect); }
    wxSize GetVirtualSize(const wxSize&) const override { return virtualSize; }
    bool AcceptsDrops() const override { return acceptsDrops; }
    wxString GetHintText(const wxPoint& point) override
    {
        hintPoints.push_back(point);
        return hint;
    }
    wxDragResult OnDragOver(BookDataObject* data, const wxPoint& point, wxDragResult) override
    {
        dragPoints.push_back(point);
        dragData = data;
        return wxDragCopy;
    }
    wxDragResult OnDropData(BookDataObject*, const wxPoint& point, wxDragResult) override
    {
        dropPoints.push_back(point);
        return wxDragCopy;
    }

    struct Mouse {
        wxEventType type;
        wxPoint point;
    };
    std::vector<wxRect> drawn;
    std::vector<Mouse> mice;
    std::vector<wxPoint> hintPoints, dragPoints, dropPoints;
    BookDataObject* dragData = nullptr;
    int capturesLost = 0;
    wxSize virtualSize{400, 300};
    bool acceptsDrops = false;
    wxString hint;

private:
    std::unique_ptr<NavigationStrategy> m_navigation;
};

class BookViewGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        m_book = Make("A4-hoch", "hard", 24);
        DispatchPendingEvents();
    }

    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        DispatchPendingEvents();
    }

    RecordingView* MakeView() { return new RecordingView(new FacingCoverNavigation(*m_book)); }

    // A shown frame whose client area is the host.
    ViewTestHost& MakeHost()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Ansicht", wxPoint(40, 40), wxSize(400, 300));
        auto* host = new ViewTestHost(m_frame);
        m_frame->Show();
        return *host;
    }

    HeldBook m_book;
    wxFrame* m_frame = nullptr;
};

} // namespace

TEST_F(BookViewGuiTest, ConvertsPageNumbersOfEveryProductKind)
{
    struct Case {
        const char* layout;
        const char* cover;
        unsigned pages;
        bool physicalSource;
        size_t number;
        size_t index;
    };
    const Case cases[] = {
        {"A4-hoch", "hard", 24, false, 0, 0},          // 0 is always the first page
        {"A4-hoch", "hard", 24, false, 1, 0},
        {"A4-hoch", "hard", 24, false, 24, 23},
        {"A4-hoch", "hard", 24, false, 25, 23},         // past the end: the last page
        {"A4-hoch", "hard", 24, false, kNoPage, 23},
        {"wand-a3", "Spiralbindung", 12, false, 12, 11},
        {"tisch-a5", "Spiralbindung", 12, false, 25, 23}, // 24 single pages
        {"postkarte-a6", "keine", 0, true, 2, 1},
        {"leinwand-30x20", "keine", 0, true, 2, 0},
        {"postkarte-a6", "keine", 0, false, 0, 0},
        {"postkarte-a6", "keine", 0, false, 1, kNoPage}, // no pages: no page
        {"flipchart-a5", "weiss", 0, false, 7, kNoPage},
    };
    for (const Case& c : cases) {
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        RecordingView view(new PhysicalNavigation(*book, c.physicalSource, false, false));
        EXPECT_EQ(view.PageNumberToIndex(c.number), c.index) << c.layout << " number " << c.number;
    }
    RecordingView view(new FacingCoverNavigation(*m_book));
    EXPECT_EQ(view.PageIndexToNumber(0), 1u);
    EXPECT_EQ(view.PageIndexToNumber(23), 24u);
}

TEST_F(BookViewGuiTest, DrawsIntoTheWholeDeviceContext)
{
    RecordingView view(new FacingCoverNavigation(*m_book));
    wxBitmap bitmap(120, 80);
    wxMemoryDC dc(bitmap);
    view.OnDraw(&dc);
    wxMemoryDC empty;
    view.OnDraw(&empty);
    ASSERT_EQ(view.drawn.size(), 2u);
    EXPECT_EQ(view.drawn[0], wxRect(0, 0, 120, 80));
    EXPECT_EQ(view.drawn[1], wxRect(0, 0, 0, 0));
}

// The change notice is queued for the host, as the document's update of all
// views sends it; without a host nothing is queued at all.
TEST_F(BookViewGuiTest, NotifyChangedIsPostedToTheHostOnly)
{
    auto* document = new BookDocument;
    m_book->IncRef();
    document->SetBook(m_book.get());
    RecordingView* view = MakeView();
    view->SetDocument(document);
    ASSERT_TRUE(view->OnCreate(document, 0));

    document->UpdateAllViews();
    view->NotifyChanged();
    EXPECT_FALSE(wxTheApp->HasPendingEvents()) << "a view without a host posts nothing";
    view->SetCurrentUnit(3);
    EXPECT_EQ(view->GetCurrentPage(), 5u) << "and can still be navigated";

    wxFrame frame(nullptr, wxID_ANY, "Ansicht");
    std::vector<wxCommandEvent> received;
    frame.Bind(ViewChangedEvent, [&](wxCommandEvent& event) { received.push_back(event); });
    view->SetHost(&frame);
    EXPECT_EQ(view->GetFrame(), &frame);
    document->UpdateAllViews();
    EXPECT_TRUE(received.empty()) << "posted, not processed";
    DispatchPendingEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].GetId(), 0);
    EXPECT_EQ(received[0].GetEventObject(), view);

    view->SetHost(nullptr);
    view->NotifyChanged();
    DispatchPendingEvents();
    EXPECT_EQ(received.size(), 1u);
    delete view; // the last view takes its document with it
}

TEST_F(BookViewGuiTest, DummyViewHandlesNothing)
{
    auto* document = new BookDocument;
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("DummyView"));
    auto* view = dynamic_cast<DummyView*>(made.release());
    ASSERT_TRUE(view) << "the document template makes it by name";
    view->SetDocument(document);
    int handled = 0;
    view->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++handled; });
    document->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++handled; });
    wxCommandEvent menu(wxEVT_MENU, wxID_COPY);
    EXPECT_FALSE(view->ProcessEvent(menu));
    wxCommandEvent editing(EditorCommandEvent, 0);
    EXPECT_FALSE(view->ProcessEvent(editing));
    EXPECT_EQ(handled, 0) << "neither the view nor its document saw the events";
    wxMemoryDC dc;
    view->OnDraw(&dc);
    delete view;

    const wxClassInfo* base = wxClassInfo::FindClass("BookView");
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->IsDynamic()) << "the view base cannot be made by name";
}

// The host makes itself the view's host, installs a drop target only for a
// view that takes drops, and sizes its scrolled area when the view says so.
TEST_F(BookViewGuiTest, TheHostSizesItsAreaFromTheView)
{
    ViewTestHost& host = MakeHost();
    RecordingView* view = MakeView();
    std::unique_ptr<RecordingView> owned(view);
    host.SetView(view);
    EXPECT_EQ(view->GetHost(), &host);
    EXPECT_FALSE(host.GetDropTarget());

    const wxSize client = host.GetClientSize();
    struct Case {
        wxSize size;
        int rateX, rateY;
    };
    const Case cases[] = {
        {wxSize(client.x + 600, client.y), 10, 0},
        {wxSize(client.x, client.y + 1), 0, 10},
        {wxSize(client.x + 1, client.y + 900), 10, 10},
        {wxSize(100, 80), 0, 0},
    };
    for (const Case& c : cases) {
        view->virtualSize = c.size;
        view->NotifyChanged();
        DispatchPendingEvents();
        // A window's virtual size never falls below its client size.
        const wxSize now = host.GetClientSize();
        EXPECT_EQ(host.GetVirtualSize(), wxSize(std::max(c.size.x, now.x), std::max(c.size.y, now.y)));
        int x = -1, y = -1;
        host.GetScrollPixelsPerUnit(&x, &y);
        EXPECT_EQ(x, c.rateX) << c.size.x << " × " << c.size.y;
        EXPECT_EQ(y, c.rateY) << c.size.x << " × " << c.size.y;
    }
    host.SetView(nullptr);
}

// Mouse events reach the view moved by the scroll position; the left button
// captures the mouse until it is released, and motion goes to the view only
// while it is held.
TEST_F(BookViewGuiTest, RealPointerReachesTheViewWithTheHostsScrollOffset)
{
    // The capture grabs the display's one pointer from the other window tests.
    const PointerLock pointer;
    ViewTestHost& host = MakeHost();
    std::unique_ptr<RecordingView> view(MakeView());
    view->virtualSize = wxSize(3000, 3000);
    host.SetView(view.get());
    view->NotifyChanged();
    DispatchPendingEvents();
    host.Scroll(5, 3);
    const wxPoint offset(50, 30);

    SendMouseEvent(&host, wxEVT_LEFT_UP, wxPoint(4, 4));
    EXPECT_TRUE(view->mice.empty()) << "a release without a press is not forwarded";
    SendMouseEvent(&host, wxEVT_MOTION, wxPoint(6, 6));
    EXPECT_TRUE(view->mice.empty());
    EXPECT_TRUE(host.IsHintPending()) << "motion without the button restarts the hint timer";

    SendMouseEvent(&host, wxEVT_LEFT_DOWN, wxPoint(10, 20));
    EXPECT_TRUE(host.HasCapture());
    SendMouseEvent(&host, wxEVT_MOTION, wxPoint(12, 22));
    SendMouseEvent(&host, wxEVT_LEFT_UP, wxPoint(14, 24));
    EXPECT_FALSE(host.HasCapture());
    SendMouseEvent(&host, wxEVT_RIGHT_DOWN, wxPoint(1, 2));
    SendMouseEvent(&host, wxEVT_MOUSEWHEEL, wxPoint(1, 2));
    ASSERT_EQ(view->mice.size(), 4u) << "the wheel scrolls the canvas of a view without drops";
    const std::pair<wxEventType, wxPoint> expected[] = {{wxEVT_LEFT_DOWN, wxPoint(10, 20)},
                                                        {wxEVT_MOTION, wxPoint(12, 22)},
                                                        {wxEVT_LEFT_UP, wxPoint(14, 24)},
                                                        {wxEVT_RIGHT_DOWN, wxPoint(1, 2)}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(view->mice[i].type, expected[i].first) << i;
        EXPECT_EQ(view->mice[i].point, expected[i].second + offset) << i;
    }

    SendMouseEvent(&host, wxEVT_LEFT_DOWN, wxPoint(10, 20));
    SendCaptureLost(&host);
    EXPECT_EQ(view->capturesLost, 1);
    EXPECT_FALSE(host.IsDragging());
    EXPECT_FALSE(host.HasCapture());
    host.SetView(nullptr);
    // Without a view or a drag the loss is still handled: the toolkit asserts
    // on an unprocessed one.
    wxMouseCaptureLostEvent lost(host.GetId());
    EXPECT_TRUE(host.ProcessWindowEvent(lost));
}

TEST_F(BookViewGuiTest, TheHostShowsTheViewsHint)
{
    ViewTestHost& host = MakeHost();
    std::unique_ptr<RecordingView> view(MakeView());
    host.SetView(view.get());
    view->hint = "Doppelklicken zum Bearbeiten";
    // The host maps under the display's pointer, and the enter event that
    // brings may arrive after the motion and take its hint away, as a pointer
    // coming back does: the pointer moves again until a rest is seen.
    for (int move = 0; move < 5 && view->hintPoints.empty(); ++move) {
        SendMouseEvent(&host, wxEVT_MOTION, wxPoint(30, 40));
        WaitForEvents([&] { return !view->hintPoints.empty(); }, 2000);
    }
    EXPECT_FALSE(view->hintPoints.empty()) << "the hover timer asks the view once the pointer rests";
    view->hintPoints.clear();
    host.ShowHint(wxPoint(30, 40));
    EXPECT_EQ(host.GetShownHint(), "Doppelklicken zum Bearbeiten");
    view->hint.clear();
    host.ShowHint(wxPoint(31, 41));
    EXPECT_EQ(host.GetShownHint(), "");
    ASSERT_EQ(view->hintPoints.size(), 2u);
    EXPECT_EQ(view->hintPoints[1], wxPoint(31, 41));
    host.SetView(nullptr);
}

// A view that takes drops gets the drop target, which hands it the payload
// with the point in the scrolled area; a payload that cannot be read is
// refused without asking the view. The wheel then goes to the view.
TEST_F(BookViewGuiTest, TheHostHandsDropsToAViewThatTakesThem)
{
    ViewTestHost& host = MakeHost();
    std::unique_ptr<RecordingView> view(MakeView());
    view->acceptsDrops = true;
    view->virtualSize = wxSize(3000, 3000);
    host.SetView(view.get());
    view->NotifyChanged();
    DispatchPendingEvents();
    host.Scroll(2, 1);

    wxDropTarget* target = host.GetDropTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->OnDragOver(7, 8, wxDragCopy), wxDragCopy);
    ASSERT_EQ(view->dragPoints.size(), 1u);
    EXPECT_EQ(view->dragPoints[0], wxPoint(27, 18));
    EXPECT_TRUE(view->dragData);
    EXPECT_EQ(target->OnData(7, 8, wxDragCopy), wxDragNone) << "nothing was dragged, so nothing can be read";
    EXPECT_TRUE(view->dropPoints.empty());

    SendMouseEvent(&host, wxEVT_MOUSEWHEEL, wxPoint(3, 3));
    ASSERT_EQ(view->mice.size(), 1u);
    EXPECT_EQ(view->mice[0].point, wxPoint(23, 13));

    host.SetView(nullptr);
    EXPECT_FALSE(host.GetDropTarget());
}
