// The preview's view over the demo tenant's photo book: it draws the
// current unit under its legend, tells its host after every request to go
// somewhere, and takes no drops and no editing requests.
#include "../../book/DejaVuFonts.h"
#include "../../book/DemoProducts.h"
#include "../../render/AGGTestSupport.h"

#include "book/decorators/DecoratorStack.h"
#include "book/document/BookDataObject.h"
#include "book/spreads/FacingPages.h"
#include "controls/ProgramEvents.h"
#include "editor/legends/FacingPageNumberLegend.h"
#include "editor/legends/HorizontalLegendDecorator.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "editor/views/ReadonlyView.h"
#include "support/PendingEvents.h"
#include "support/views/ViewTestHost.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

namespace {

const wxColour kAround(200, 220, 240);
const wxColour kCleared(255, 0, 255);

// The view drawn into a picture cleared to kCleared, with kAround as the
// context's background brush.
wxImage DrawView(BookView& view, const wxSize& size)
{
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kCleared));
    dc.Clear();
    dc.SetBackground(wxBrush(kAround));
    view.OnDraw(&dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

class ReadonlyViewGuiTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        RegisterDejaVuFonts();
        m_book = Make("A4-hoch", "hard", 24);
    }

    // The inner view of a photo book's preview, as the work modes build it.
    static ReadonlyView* MakeView(Book& book)
    {
        auto* navigation = new FacingCoverNavigation(book);
        auto* decorators = new DecoratorStack;
        decorators->Push(new HorizontalLegendDecorator(new FacingPageNumberLegend(*navigation)));
        auto* view = new ReadonlyView(decorators);
        view->SetNavigationStrategy(navigation);
        return view;
    }

    HeldBook m_book;
};

bool IsDark(const wxColour& c)
{
    return c.Red() + c.Green() + c.Blue() < 3 * 100;
}

} // namespace

TEST_F(ReadonlyViewGuiTest, DrawsTheUnitUnderItsLegend)
{
    std::unique_ptr<ReadonlyView> view(MakeView(*m_book));
    view->SetCurrentUnit(3);
    EXPECT_EQ(view->GetCurrentNode(), m_book->GetRoot().GetSpread(3));
    const wxSize size(600, 400);
    const wxImage picture = DrawView(*view, size);

    EXPECT_EQ(PixelAt(picture, 200, 220), *wxWHITE) << "the empty left page";
    EXPECT_EQ(PixelAt(picture, 400, 220), *wxWHITE) << "the empty right page";
    EXPECT_GT(CountPixels(picture.GetSubImage(wxRect(0, 0, 600, 40)), IsDark), 0) << "the page numbers above";
    EXPECT_GT(CountPixels(picture, [](const wxColour& c) { return c == kAround; }), 0)
        << "the band in the colour around the unit";

    // Drawn again at another unit, nothing of the first stays.
    view->SetCurrentUnit(0);
    const wxImage again = DrawView(*view, size);
    EXPECT_EQ(PixelAt(again, 400, 220), *wxWHITE);
}

// An empty product draws nothing; a view whose strategy is not set yet
// shows nothing and has nowhere to go.
TEST_F(ReadonlyViewGuiTest, AProductWithoutUnitsDrawsNothing)
{
    HeldBook card = Make("postkarte-a6", "keine", 0);
    ASSERT_TRUE(card);
    auto* decorators = new DecoratorStack;
    auto* navigation = new PhysicalNavigation(*card, false, false, false);
    decorators->Push(new HorizontalLegendDecorator(new FacingPageNumberLegend(*navigation)));
    ReadonlyView view(decorators);
    view.SetNavigationStrategy(navigation);
    EXPECT_EQ(view.GetCurrentNode(), nullptr);
    EXPECT_EQ(CountPixelsNot(DrawView(view, wxSize(200, 100)), kCleared), 0);

    ReadonlyView bare(new DecoratorStack);
    EXPECT_EQ(bare.GetUnitCount(), 0u);
    EXPECT_EQ(bare.GetRangeMask(), 0);
    bare.SetCurrentUnit(1);
    bare.SetCurrentPage(1);
    EXPECT_EQ(CountPixelsNot(DrawView(bare, wxSize(200, 100)), kCleared), 0);
}

// Every request to go to a unit or page reaches the host as a change
// notice, also when the unit stays or the request is ignored.
TEST_F(ReadonlyViewGuiTest, TellsTheHostAfterEveryMove)
{
    std::unique_ptr<ReadonlyView> view(MakeView(*m_book));
    wxFrame frame(nullptr, wxID_ANY, "Vorschau");
    int notices = 0;
    frame.Bind(ViewChangedEvent, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetEventObject(), view.get());
        ++notices;
    });
    view->SetHost(&frame);
    view->SetCurrentUnit(0); // already shown
    view->SetCurrentPage(0);
    view->SetCurrentUnit(99); // ignored by the navigation
    view->SetCurrentPage(7);
    EXPECT_EQ(notices, 0) << "posted, not sent";
    DispatchPendingEvents();
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(view->GetCurrentUnit(), 4u);
    EXPECT_EQ(view->GetCurrentPage(), 7u);
    EXPECT_EQ(view->GetRangeMask(), 15) << "an inner spread";
    view->SetHost(nullptr);
}

TEST_F(ReadonlyViewGuiTest, RefusesDropsAndEditing)
{
    std::unique_ptr<ReadonlyView> view(MakeView(*m_book));
    wxFrame frame(nullptr, wxID_ANY, "Vorschau");
    auto* host = new ViewTestHost(&frame);
    host->SetView(view.get());
    EXPECT_FALSE(host->GetDropTarget()) << "the canvas takes no drops for it";
    EXPECT_FALSE(view->AcceptsDrops());
    BookDataObject picture;
    picture.SetData(BookDataObject::kPictureFile, "/tmp/bild.jpg");
    EXPECT_EQ(view->OnDragOver(&picture, wxPoint(100, 100), wxDragCopy), wxDragNone);
    EXPECT_EQ(view->OnDropData(&picture, wxPoint(100, 100), wxDragCopy), wxDragNone);
    wxCommandEvent editing(EditorCommandEvent, 0);
    editing.SetInt(9);
    EXPECT_FALSE(view->ProcessEvent(editing));
    EXPECT_EQ(view->GetHintText(wxPoint(100, 100)), "");
    EXPECT_EQ(view->GetVirtualSize(wxSize(300, 200)), wxSize(300, 200));
    host->SetView(nullptr);
}
