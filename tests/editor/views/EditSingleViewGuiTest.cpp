// The editing view of one page, on an inner page and on the spine, and the
// rule both views share: the spine's boxes are never picked by the mouse.
#include "../EditorFixture.h"

#include "book/containers/Spine.h"
#include "controls/ProgramEvents.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/NavigationStrategy.h"
#include "editor/views/EditLayoutView.h"
#include "editor/views/EditSingleView.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cmath>
#include <memory>

namespace {

// Shows one given page as the only unit.
class ShownPage : public NavigationStrategy
{
public:
    // The constructor makes the given page the current unit node; the counts stay at 1 and both
    // setters ignore their argument, so no navigation can leave that page.
    ShownPage(Book& book, PrintableArea& page) : NavigationStrategy(book) { SetCurrentUnitNode(&page); }
    size_t GetUnitCount() const override { return 1; }
    size_t GetCurrentUnit() const override { return 0; }
    void SetCurrentUnit(size_t) override {}
    size_t GetPageCount() const override { return 1; }
    size_t GetCurrentPage() const override { return 0; }
    void SetCurrentPage(size_t) override {}
};

// The drawn pixels are compared to these colours exactly, so the 24-bit bitmap must keep each
// channel as given.
const wxColour kRed(220, 30, 30);
const wxColour kGreen(30, 170, 60);

class EditSingleViewGuiTest : public ::testing::Test
{
protected:
    EditSingleViewGuiTest() : m_fixture(4, true) {}

    template <class View>
    std::unique_ptr<View> MakeView(NavigationStrategy* navigation)
    {
        // Each call builds a new decorator stack and book editor over the shared document, so each
        // view starts with its own empty selection.
        auto view = std::make_unique<View>(new EditorDecoratorStack(new BookEditor(&m_fixture.document)));
        view->SetNavigationStrategy(navigation);
        return view;
    }

    ImageElement* AddBox(ElementContainer& page, const wxRect& rect, const wxColour& colour)
    {
        ImageElement* box = m_fixture.AddImage(page, rect);
        // A solid picture the size of the box, filled with the colour, makes any pixel inside the
        // drawn box read as that colour.
        box->GetImageHolder().SetProxy(Picture(rect.GetSize(), true, colour));
        return box;
    }

    static wxImage Drawn(EditorView& view)
    {
        wxBitmap bitmap(800, 400, 24);
        {
            // The inner scope destroys the memory DC before ConvertToImage, so the bitmap is no
            // longer selected into it when it is read.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            view.Draw(dc, wxRect(0, 0, 800, 400));
        }
        return bitmap.ConvertToImage();
    }

    static wxColour ColourAt(const wxImage& image, const wxPoint& at)
    {
        return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
    }

    static void Send(EditorView& view, wxEventType type, const wxPoint& point)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        // The button counts as held for the press and each motion but not the release, so a motion
        // between them is a drag.
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetControlDown(true); // no snapping
        view.ProcessEvent(event);
    }

    static void Run(EditorView& view, int code)
    {
        wxCommandEvent event(EditorCommandEvent);
        event.SetInt(code);
        view.ProcessEvent(event);
    }

    EditorFixture m_fixture;
};

// Integer halves: wxRect(100, 100, 400, 300) gives (300, 250).
wxPoint Centre(const wxRect& rect)
{
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

} // namespace

// On an inner page the page is the whole surface: its boxes are drawn and
// dragged, select-all takes them all, and the move area is the page itself.
TEST_F(EditSingleViewGuiTest, EditsTheBoxesOfOnePage)
{
    BookPage& page = m_fixture.Page(0);
    ImageElement* first = AddBox(page, wxRect(100, 100, 400, 300), kRed);
    ImageElement* second = AddBox(page, wxRect(1200, 900, 300, 300), kGreen);
    auto view = MakeView<EditSingleView>(new ShownPage(*m_fixture.document.GetBook(), page));
    const wxImage image = Drawn(*view);
    EXPECT_EQ(ColourAt(image, Centre(first->GetBounds())), kRed);
    EXPECT_EQ(ColourAt(image, Centre(second->GetBounds())), kGreen);

    // Mouse offsets are in device pixels; dividing by the page's scale gives page units, e.g. a
    // scale of 0.2 turns 30 pixels into lround(150) = 150, so x becomes 250.
    const double scale = page.GetScale();
    const wxPoint press = Centre(first->GetBounds());
    Send(*view, wxEVT_LEFT_DOWN, press);
    Send(*view, wxEVT_MOTION, press + wxPoint(30, 0));
    Send(*view, wxEVT_LEFT_UP, press + wxPoint(30, 0));
    EXPECT_EQ(first->GetRect(), wxRect(100 + static_cast<int>(std::lround(30 / scale)), 100, 400, 300));
    // The whole drag must be one undo step, and undoing it puts the box back for the next part.
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    Run(*view, kSelectAll);
    EXPECT_EQ(view->GetEditor()->GetSelection(), (std::vector<Element*>{first, second}));
    // The move area is the page's own rectangle from its origin, with nothing around it.
    EXPECT_EQ(view->GetMoveArea(first), wxRect(wxPoint(0, 0), page.GetSize()));
    // Only the second box is selected, so the drag below moves that box alone.
    view->GetEditor()->GetSelection() = {second};
    // The target lies 400 device pixels past the box's centre, which is beyond the page, so the
    // move area has to stop the drag.
    const wxPoint beyond = Centre(second->GetBounds()) + wxPoint(400, 400);
    Send(*view, wxEVT_LEFT_DOWN, Centre(second->GetBounds()));
    Send(*view, wxEVT_MOTION, beyond);
    Send(*view, wxEVT_LEFT_UP, beyond);
    EXPECT_EQ(Centre(second->GetRect()), wxPoint(page.GetSize().x, page.GetSize().y))
        << "the centre stops on the page's corner";
}

// A box on the spine is drawn but never picked: a click on it selects
// nothing and a drag over it changes nothing, in the single view of the
// spine and on the cover spread.
TEST_F(EditSingleViewGuiTest, NeverPicksTheSpinesBoxes)
{
    Spine& spine = *m_fixture.Root().GetSpine();
    const wxSize size = spine.GetSize();
    ImageElement* box = AddBox(spine, wxRect(0, size.y / 4, size.x, size.y / 2), kRed);
    Book& book = *m_fixture.document.GetBook();
    // Both views are held as EditorView, so one loop runs the same checks on the single view and
    // on the cover spread.
    struct Case {
        const char* name;
        std::unique_ptr<EditorView> view;
    };
    Case cases[] = {
        {"single view of the spine", MakeView<EditSingleView>(new ShownPage(book, spine))},
        {"cover spread", MakeView<EditLayoutView>(new CoverNavigation(book))},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxImage image = Drawn(*c.view);
        const wxPoint at = Centre(box->GetBounds());
        ASSERT_EQ(ColourAt(image, at), kRed) << "the box is drawn where the click goes";
        // The saved book's bytes, taken before any mouse input, show that the press and drag
        // changed nothing at all.
        const std::string before = m_fixture.Bytes();
        Send(*c.view, wxEVT_LEFT_DOWN, at);
        // A drag handle of 0 right after the press means the press picked no box to drag.
        EXPECT_EQ(c.view->GetDragHandle(), 0);
        Send(*c.view, wxEVT_MOTION, at + wxPoint(0, 40));
        Send(*c.view, wxEVT_LEFT_UP, at + wxPoint(0, 40));
        EXPECT_TRUE(c.view->GetEditor()->GetSelection().empty());
        EXPECT_EQ(m_fixture.Bytes(), before);
        EXPECT_FALSE(m_fixture.History().CanUndo());
    }
}
