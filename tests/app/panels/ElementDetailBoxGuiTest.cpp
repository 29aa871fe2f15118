// The element detail box in a test frame over the editing view of a spread
// of the editor's fixture book (300 dpi, inner pages 2000 × 1500 layout
// units, 169 × 127 mm): whole millimetres shown and set, the fields' ranges
// on the page, proportional sizing, the z order, the tool modes, and that
// none of it enters the undo history.
#include "../../dialogs/DialogDriving.h"
#include "../../editor/EditorFixture.h"

#include "app/panels/ElementDetailBox.h"
#include "book/elements/ImageElement.h"
#include "book/spreads/FacingPages.h"
#include "controls/CustomButton.h"
#include "controls/ProgramEvents.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/views/EditLayoutView.h"
#include "support/PendingEvents.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

// The editing view of the fixture's document, attached to it without
// entering its list of views (whose last view would take the document).
class DocumentEditView : public EditLayoutView
{
public:
    explicit DocumentEditView(BookDocument& document)
        : EditLayoutView(new EditorDecoratorStack(new BookEditor(&document)))
    {
        m_viewDocument = &document;
    }
    ~DocumentEditView() override { m_viewDocument = nullptr; }
};

struct Range {
    int min, max;
    bool operator==(const Range& other) const { return min == other.min && max == other.max; }
};

std::ostream& operator<<(std::ostream& out, const Range& range)
{
    return out << range.min << ".." << range.max;
}

class ElementDetailBoxGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        m_view = std::make_unique<DocumentEditView>(m_fixture.document);
        m_view->SetNavigationStrategy(new FacingNavigation(*m_fixture.document.GetBook()));
        m_view->SetCurrentUnit(1);
        auto* spread = dynamic_cast<FacingPages*>(m_view->GetUnit());
        ASSERT_TRUE(spread && spread->GetLeftPage());
        m_page = spread->GetLeftPage();
        m_box = new ElementDetailBox(m_style.get(), m_frame);
        m_box->SetView(m_view.get());
        m_frame->SetClientSize(300, 600);
        m_box->SetSize(m_frame->GetClientSize());
        m_frame->Show();
    }

    void TearDown() override
    {
        m_box->SetView(nullptr);
        StyledFrameTest::TearDown();
        m_view.reset();
    }

    // The selection of box, or of none, as the view would report it.
    void Select(Element* box)
    {
        wxCommandEvent event(SelectionChangedEvent);
        event.SetClientData(box);
        m_box->ProcessWindowEvent(event);
    }

    ImageElement* AddBox(const wxRect& rect) { return m_fixture.AddImage(*m_page, rect); }

    CustomSpinCtrl& Field(int id) { return *Spin(*m_box, id); }
    Range RangeOf(int id) { return {Field(id).GetMin(), Field(id).GetMax()}; }
    void Press(int id)
    {
        SendClick(m_box->FindWindow(id + kVisibleButtonOffset), wxPoint(5, 5));
        DispatchPendingEvents();
    }
    bool IsCurrentTool(int id)
    {
        return static_cast<CustomButton*>(m_box->FindWindow(id + kVisibleButtonOffset))->IsSelected();
    }
    bool BoxControlsEnabled()
    {
        bool all = true, any = false;
        for (int id = ElementDetailBox::kXId; id <= ElementDetailBox::kProportionalId; ++id) {
            wxWindow* control = m_box->FindWindow(id <= ElementDetailBox::kHeightId ||
                                                          id == ElementDetailBox::kProportionalId
                                                      ? id
                                                      : id + kVisibleButtonOffset);
            all = all && control->IsEnabled();
            any = any || control->IsEnabled();
        }
        EXPECT_EQ(all, any) << "the box controls are enabled together";
        return all;
    }

    EditorFixture m_fixture;
    std::unique_ptr<DocumentEditView> m_view;
    BookPage* m_page = nullptr;
    ElementDetailBox* m_box = nullptr;
};

} // namespace

// Layout units shown as MulDivRound (v, 25.4, 300) and the ranges on the
// 2000 × 1500 page: X up to mm(W − w), Y up to mm(H − h), width from 20 to
// mm(W − x), height from 20 to mm(H − y). A box reaching past the page gets
// an empty range, never an inverted one.
TEST_F(ElementDetailBoxGuiTest, ShowsABoxInMillimetresWithItsRanges)
{
    using Id = ElementDetailBox;
    const struct {
        wxRect rect;
        int x, y, width, height;
        Range xRange, yRange, widthRange, heightRange;
    } cases[] = {
        // 100 units = 8.47 mm, 400 = 33.87, 300 = 25.4; 1600 = 135.47,
        // 1200 = 101.6, 1900 = 160.87, 1400 = 118.53.
        {wxRect(100, 100, 400, 300), 8, 8, 34, 25, {0, 135}, {0, 102}, {20, 161}, {20, 119}},
        // 750 = 63.5 rounds away from zero; 1000 = 84.67, 900 = 76.2.
        {wxRect(1000, 750, 600, 600), 85, 64, 51, 51, {0, 119}, {0, 76}, {20, 85}, {20, 64}},
        // 354 units are 30 mm: X reaches 169 − 30 = 139 mm (1646 = 139.36).
        {wxRect(0, 0, 354, 1500), 0, 0, 30, 127, {0, 139}, {0, 0}, {20, 169}, {20, 127}},
        // Wider than the page from x = 1900 (160.87 mm): X and width ranges stay
        // one value.
        {wxRect(1900, 0, 2200, 300), 161, 0, 186, 25, {0, 0}, {0, 102}, {20, 20}, {20, 127}},
    };
    for (const auto& c : cases) {
        Select(AddBox(c.rect));
        SCOPED_TRACE(testing::Message() << c.rect.x << ", " << c.rect.y << " " << c.rect.width << " × "
                                        << c.rect.height);
        EXPECT_TRUE(BoxControlsEnabled());
        EXPECT_EQ(RangeOf(Id::kXId), c.xRange);
        EXPECT_EQ(RangeOf(Id::kYId), c.yRange);
        EXPECT_EQ(RangeOf(Id::kWidthId), c.widthRange);
        EXPECT_EQ(RangeOf(Id::kHeightId), c.heightRange);
        // A value outside its range shows clamped to it.
        const auto clamp = [](int v, Range r) { return std::min(std::max(v, r.min), r.max); };
        EXPECT_EQ(Field(Id::kXId).GetValue(), clamp(c.x, c.xRange));
        EXPECT_EQ(Field(Id::kYId).GetValue(), clamp(c.y, c.yRange));
        EXPECT_EQ(Field(Id::kWidthId).GetValue(), clamp(c.width, c.widthRange));
        EXPECT_EQ(Field(Id::kHeightId).GetValue(), clamp(c.height, c.heightRange));
        EXPECT_EQ(m_box->GetElement()->GetRect(), c.rect) << "showing changes nothing";
    }
    EXPECT_FALSE(m_fixture.document.IsModified());

    Select(nullptr);
    EXPECT_FALSE(BoxControlsEnabled());
    for (int id = Id::kXId; id <= Id::kHeightId; ++id) {
        EXPECT_EQ(RangeOf(id), (Range{0, 0})) << id;
        EXPECT_EQ(Field(id).GetValue(), 0) << id;
    }
}

// Millimetres typed become layout units as MulDivRound (m, 300, 25.4) and
// flag the document modified; a position change sets the ranges again, a
// size change does not. Nothing enters the undo history.
TEST_F(ElementDetailBoxGuiTest, SetsPositionAndSizeInLayoutUnits)
{
    using Id = ElementDetailBox;
    ImageElement* box = AddBox(wxRect(100, 100, 400, 300));
    Select(box);

    // 50 mm = 590.55 units; Y is taken from its field, 8 mm = 94.49.
    ChangeSpin(*m_box, Id::kXId, 50);
    EXPECT_EQ(box->GetPosition(), wxPoint(591, 94));
    EXPECT_TRUE(m_fixture.document.IsModified());
    EXPECT_EQ(RangeOf(Id::kWidthId), (Range{20, 119})) << "2000 − 591 = 1409 units, 119.29 mm";

    m_fixture.document.Modify(false);
    SetCheck(*m_box, Id::kProportionalId, false);
    ChangeSpin(*m_box, Id::kWidthId, 100);
    // 100 mm = 1181.1 units; the height field keeps 25 mm = 295.28.
    EXPECT_EQ(box->GetSize(), wxSize(1181, 295));
    EXPECT_EQ(Field(Id::kHeightId).GetValue(), 25);
    EXPECT_TRUE(m_fixture.document.IsModified());
    EXPECT_EQ(RangeOf(Id::kXId), (Range{0, 135})) << "the ranges wait for the next position change";

    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// With "proportional" ticked one side follows the other in the aspect of the
// box when it was shown (or the box was clicked last).
TEST_F(ElementDetailBoxGuiTest, ProportionalKeepsTheAspectRatio)
{
    using Id = ElementDetailBox;
    ImageElement* box = AddBox(wxRect(100, 100, 400, 200));
    Select(box);
    ChangeSpin(*m_box, Id::kWidthId, 60);
    EXPECT_EQ(Field(Id::kHeightId).GetValue(), 30);
    EXPECT_EQ(box->GetSize(), wxSize(709, 354)) << "60 mm = 708.66, 30 mm = 354.33 units";

    ChangeSpin(*m_box, Id::kHeightId, 40);
    EXPECT_EQ(Field(Id::kWidthId).GetValue(), 80) << "the aspect is still the shown 400 × 200";

    // A click on the check box takes the box's size then as the aspect.
    box->SetSize(wxSize(300, 600));
    SetCheck(*m_box, Id::kProportionalId, true);
    ChangeSpin(*m_box, Id::kWidthId, 30);
    EXPECT_EQ(Field(Id::kHeightId).GetValue(), 60);
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// "Nach vorne verschieben" puts the box on top of its page, "Nach hinten
// verschieben" at the bottom; the top box stays where it is but the document
// is flagged all the same.
TEST_F(ElementDetailBoxGuiTest, MovesTheBoxToTheFrontAndToTheBack)
{
    using Id = ElementDetailBox;
    ImageElement* bottom = AddBox(wxRect(0, 0, 300, 300));
    ImageElement* middle = AddBox(wxRect(100, 100, 300, 300));
    ImageElement* top = AddBox(wxRect(200, 200, 300, 300));
    const struct {
        Element* box;
        int button;
        int index;
    } cases[] = {
        {bottom, Id::kToFrontId, 2},
        {top, Id::kToBackId, 0},
        {middle, Id::kToFrontId, 2},
        {middle, Id::kToFrontId, 2},
    };
    for (const auto& c : cases) {
        m_fixture.document.Modify(false);
        Select(c.box);
        Press(c.button);
        EXPECT_EQ(m_page->IndexOf(c.box), c.index) << c.button;
        EXPECT_TRUE(m_fixture.document.IsModified());
    }
    EXPECT_EQ(m_page->GetElementCount(), 3u);
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// The tool buttons set the view's tool mode and show the chosen one; the
// creating and deleting tools forget the box shown. Without a view they do
// nothing.
TEST_F(ElementDetailBoxGuiTest, ToolButtonsSetTheViewsToolMode)
{
    using Id = ElementDetailBox;
    m_box->SetView(nullptr);
    EXPECT_TRUE(IsCurrentTool(Id::kEditBoxesId));
    EXPECT_FALSE(BoxControlsEnabled());
    Press(Id::kNewTextBoxId);
    EXPECT_TRUE(IsCurrentTool(Id::kEditBoxesId)) << "no view, no change";

    m_box->SetView(m_view.get());
    const struct {
        int id;
        int mode;
        bool keepsBox;
    } cases[] = {
        {Id::kNewTextBoxId, EditorView::kNewTextBoxTool, false},
        {Id::kNewImageBoxId, EditorView::kNewImageBoxTool, false},
        {Id::kDeleteBoxId, EditorView::kDeleteBoxTool, false},
        {Id::kEditBoxesId, EditorView::kEditBoxes, true},
    };
    ImageElement* box = AddBox(wxRect(100, 100, 400, 300));
    for (const auto& c : cases) {
        Select(box);
        Press(c.id);
        EXPECT_EQ(m_view->GetToolMode(), c.mode) << c.id;
        for (int tool = Id::kEditBoxesId; tool <= Id::kDeleteBoxId; ++tool)
            EXPECT_EQ(IsCurrentTool(tool), tool == c.id) << c.id << " " << tool;
        EXPECT_EQ(m_box->GetElement(), c.keepsBox ? box : nullptr) << c.id;
        EXPECT_EQ(BoxControlsEnabled(), c.keepsBox) << c.id;
    }

    // A selection makes "Boxen bearbeiten" current again.
    Press(Id::kNewImageBoxId);
    Select(box);
    EXPECT_TRUE(IsCurrentTool(Id::kEditBoxesId));
}
