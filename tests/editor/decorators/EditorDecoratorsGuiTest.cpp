// The editing view's decorator stack and the selection handles: the chains
// the work modes build, the point mapping through a turned unit, the order
// of destruction, and the handles of one box, several boxes and a turned
// box, probed on an anti-aliased drawing over a stand-in unit.
#include "../../book/ProductFixture.h"
#include "../../render/AGGTestSupport.h"
#include "../MarkedUnit.h"

#include "book/Book.h"
#include "book/containers/BookPage.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/RenderMode.h"
#include "book/roots/PostcardRoot.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "editor/decorators/SelectionDecorator.h"
#include "editor/legends/HorizontalLegendDecorator.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "render/AGGContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const wxColour kBlack(0, 0, 0);

std::vector<std::string>* g_deaths = nullptr;

// An editor and a decorator that note their destruction.
class NotedEditor : public BookEditor
{
public:
    using BookEditor::BookEditor;
    ~NotedEditor() override { g_deaths->push_back("editor"); }
};

class NotedDecorator : public SimpleDecorator
{
public:
    NotedDecorator(BookRoot& root, std::string name) : SimpleDecorator(root), m_name(std::move(name)) {}
    ~NotedDecorator() override { g_deaths->push_back(m_name); }

private:
    std::string m_name;
};

// A card with two cover pages on the fixture layout (cover pages 2100 × 1600 at
// 300 dpi) in a document, and a picture box on its front laid out at scale
// 0.2 into (0, 0, 420, 320): its device rectangle is (100, 100, 100, 50).
class EditorDecoratorsGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto root = m_fixture.MakeRoot<PostcardRoot>(true);
        root->AddCoverPage(new BookPage(*root));
        root->AddCoverPage(new BookPage(*root));
        m_book = new Book(root.release(), nullptr, "");
        m_document = std::make_unique<BookDocument>();
        m_document->SetBook(m_book);
        m_unit = std::make_unique<MarkedUnit>(m_book->GetRoot());
        m_unit->SetBounds(wxRect(0, 0, 400, 300));
        BookPage* front = m_book->GetRoot().GetCoverPage(0);
        for (const wxRect& r : {wxRect(500, 500, 500, 250), wxRect(1200, 900, 250, 250)}) {
            auto* box = new ImageElement(m_book->GetRoot(), r.x, r.y, r.width, r.height);
            front->AddElement(box);
            box->SetBounds(wxRect(0, 0, 420, 320));
            m_boxes.push_back(box);
        }
    }

    // The selection decorator of an editor over the unit, drawn.
    wxImage DrawSelection(const std::vector<Element*>& selection)
    {
        BookEditor editor(m_document.get());
        editor.GetSelection() = selection;
        SelectionDecorator handles(editor);
        handles.SetDecorated(m_unit.get());
        wxImage picture = Canvas(400, 300);
        AGGContext context(&picture, wxRect(0, 0, 400, 300));
        handles.Render(context, kRenderEditing);
        return picture;
    }

    ProductFixture m_fixture;
    Book* m_book = nullptr;
    std::unique_ptr<BookDocument> m_document;
    std::unique_ptr<MarkedUnit> m_unit;
    std::vector<Element*> m_boxes;
};

// The decorators of a chain from the outermost one, the target last.
std::vector<const PrintableArea*> ChainOf(const DecoratorStack& stack)
{
    std::vector<const PrintableArea*> chain;
    const PrintableArea* area = stack.GetOutermost();
    while (area) {
        chain.push_back(area);
        const auto* decorator = dynamic_cast<const RenderableDecorator*>(area);
        area = decorator ? decorator->GetDecorated() : nullptr;
    }
    return chain;
}

} // namespace

TEST_F(EditorDecoratorsGuiTest, BuildsTheChainsOfTheEditingViews)
{
    PhysicalNavigation navigation(*m_book, true, false, false);
    BookRoot& root = m_book->GetRoot();
    BookPage* page = root.GetCoverPage(0);

    EditorDecoratorStack plain(new BookEditor(m_document.get()));
    auto* legend = new HorizontalLegendDecorator(new SingleCoverLegend(navigation));
    auto* selection = new SelectionDecorator(plain.GetEditor());
    auto* guides = new GuidelineDecorator(root);
    plain.Push(legend);
    plain.Push(selection);
    plain.InsertAtMark(guides);
    plain.SetTarget(page);
    EXPECT_EQ(ChainOf(plain), (std::vector<const PrintableArea*>{legend, selection, guides, page}));

    EditorDecoratorStack calendar(new BookEditor(m_document.get()));
    auto* calendarLegend = new HorizontalLegendDecorator(new SingleCoverLegend(navigation));
    auto* calendarSelection = new SelectionDecorator(calendar.GetEditor());
    auto* renderer = new MarkedUnit(root);
    auto* calendarGuides = new GuidelineDecorator(root);
    calendar.Push(calendarLegend);
    calendar.Push(calendarSelection);
    calendar.PushMarked(renderer);
    calendar.InsertAtMark(calendarGuides);
    calendar.SetTarget(page);
    EXPECT_EQ(ChainOf(calendar),
              (std::vector<const PrintableArea*>{calendarLegend, calendarSelection, calendarGuides, renderer, page}))
        << "the guides lie above the calendar grid and below the handles";
    BookPage* back = root.GetCoverPage(1);
    calendar.SetTarget(back);
    EXPECT_EQ(renderer->GetDecorated(), back) << "a new target goes to the innermost decorator";
}

// Inserting at an insertion point that is the innermost decorator keeps the
// new decorator in the chain: the target goes to it and the stack deletes it.
TEST_F(EditorDecoratorsGuiTest, InsertsAtTheInnerEndWithoutLosingADecorator)
{
    std::vector<std::string> deaths;
    g_deaths = &deaths;
    BookPage* page = m_book->GetRoot().GetCoverPage(0);
    {
        EditorDecoratorStack stack(new BookEditor(m_document.get()));
        auto* first = new NotedDecorator(m_book->GetRoot(), "first");
        auto* second = new NotedDecorator(m_book->GetRoot(), "second");
        stack.InsertAtMark(first);
        stack.InsertAtMark(second);
        stack.SetTarget(page);
        EXPECT_EQ(ChainOf(stack), (std::vector<const PrintableArea*>{first, second, page}));
    }
    g_deaths = nullptr;
    EXPECT_EQ(deaths, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EditorDecoratorsGuiTest, MapsPointsThroughTheLegendOnly)
{
    PhysicalNavigation navigation(*m_book, true, false, true);
    navigation.SetCurrentPage(1);
    ASSERT_TRUE(navigation.IsRotated());

    EditorDecoratorStack pushed(new BookEditor(m_document.get()));
    pushed.Push(new HorizontalLegendDecorator(new SingleCoverLegend(navigation)));
    EXPECT_FALSE(pushed.IsRotated()) << "a legend pushed plainly maps nothing";
    EXPECT_EQ(pushed.MapPoint(wxPoint(3, 4)), wxPoint(3, 4));

    EditorDecoratorStack folding(new BookEditor(m_document.get()));
    auto* legend = new HorizontalLegendDecorator(new SingleCoverLegend(navigation));
    folding.SetLegend(legend);
    folding.SetTarget(m_unit.get());
    legend->SetBounds(wxRect(0, 0, 400, 300));
    EXPECT_TRUE(folding.IsRotated());
    const wxPoint centre = m_unit->GetBounds().GetPosition() +
                           wxPoint(m_unit->GetBounds().width / 2, m_unit->GetBounds().height / 2);
    EXPECT_EQ(folding.MapPoint(centre - wxPoint(10, 0)), centre + wxPoint(10, 0));
}

TEST_F(EditorDecoratorsGuiTest, DeletesTheEditorBeforeTheDecorators)
{
    std::vector<std::string> deaths;
    g_deaths = &deaths;
    {
        EditorDecoratorStack stack(new NotedEditor(m_document.get()));
        stack.Push(new NotedDecorator(m_book->GetRoot(), "outer"));
        stack.PushMarked(new NotedDecorator(m_book->GetRoot(), "inner"));
        stack.InsertAtMark(new NotedDecorator(m_book->GetRoot(), "inserted"));
        stack.SetTarget(m_unit.get());
    }
    g_deaths = nullptr;
    EXPECT_EQ(deaths, (std::vector<std::string>{"editor", "outer", "inserted", "inner"}));
}

// One box: black squares edged white at the eight places, with two arrows
// at each corner.
TEST_F(EditorDecoratorsGuiTest, OneSelectedBoxGetsHandlesWithArrows)
{
    const wxImage picture = DrawSelection({m_boxes[0]});
    ASSERT_EQ(m_boxes[0]->GetBounds(), wxRect(100, 100, 100, 50));
    // Square corners: x - 10, cx - 4, x + w + 2; y - 10, cy - 4, y + h + 2.
    const int xs[] = {90, 146, 202}, ys[] = {90, 121, 152};
    for (int y : ys) {
        for (int x : xs) {
            if (x == 146 && y == 121)
                continue; // no handle in the middle
            EXPECT_EQ(PixelAt(picture, x + 4, y + 4), kBlack) << x << ", " << y;
        }
    }
    // The arrows beside the top-left square (90, 90): right of it above,
    // below it at the left; and the mirrored ones at the bottom right (202, 152).
    EXPECT_EQ(PixelAt(picture, 90 + 14, 90 - 5), kBlack);
    EXPECT_EQ(PixelAt(picture, 90 - 5, 90 + 14), kBlack);
    EXPECT_EQ(PixelAt(picture, 202 + 13, 152 - 9), kBlack);
    EXPECT_EQ(PixelAt(picture, 202 - 6, 152 + 13), kBlack);
    // The box itself gets no outline.
    EXPECT_EQ(PixelAt(picture, 100, 125), MarkedUnit::Fill());
    EXPECT_EQ(PixelAt(picture, 150, 125), MarkedUnit::Fill());
}

// Several boxes: white squares edged black, no arrows.
TEST_F(EditorDecoratorsGuiTest, SeveralSelectedBoxesGetPlainHandles)
{
    const wxImage picture = DrawSelection({m_boxes[0], m_boxes[1]});
    const wxRect second = m_boxes[1]->GetBounds();
    ASSERT_EQ(second, wxRect(240, 180, 50, 50));
    for (const wxPoint& corner : {wxPoint(90, 90), wxPoint(202, 152), wxPoint(230, 170), wxPoint(292, 232)}) {
        EXPECT_EQ(PixelAt(picture, corner.x + 4, corner.y + 4), *wxWHITE) << corner.x << ", " << corner.y;
        EXPECT_LT(PixelAt(picture, corner.x, corner.y + 4).Red(), 160) << "edged black at " << corner.x << ", " << corner.y;
    }
    EXPECT_EQ(PixelAt(picture, 90 + 14, 90 - 5), MarkedUnit::Fill()) << "no arrows";
}

// A box turned by 90 degrees: its handles turn around its centre (150, 125),
// so the top-centre square comes to the left of it.
TEST_F(EditorDecoratorsGuiTest, HandlesTurnWithTheBox)
{
    m_boxes[0]->SetAngle(90);
    m_boxes[0]->SetBounds(wxRect(0, 0, 420, 320));
    const wxImage picture = DrawSelection({m_boxes[0]});
    // The top-centre square's middle (150, 94) lies 31 above the centre;
    // turned counter-clockwise on the screen it lies 31 left of it.
    EXPECT_EQ(PixelAt(picture, 150 - 31, 125), kBlack);
    EXPECT_EQ(PixelAt(picture, 150, 94), MarkedUnit::Fill());
    // The top-left square's middle (-56, -31) from the centre goes to (-31, 56).
    EXPECT_EQ(PixelAt(picture, 150 - 31, 125 + 56), kBlack);
    EXPECT_EQ(PixelAt(picture, 94, 94), MarkedUnit::Fill());
}

TEST_F(EditorDecoratorsGuiTest, NoSelectionDrawsOnlyTheUnit)
{
    const wxImage picture = DrawSelection({});
    EXPECT_EQ(CountPixels(picture, [](const wxColour& c) { return c == kBlack; }), 0);
    EXPECT_EQ(PixelAt(picture, 5, 5), MarkedUnit::Mark());
}
