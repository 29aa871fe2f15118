// The editing view over the editor's fixture book, shown on an inner spread:
// the dispatch of the editing operations (what each does and when it resets
// the tool mode), navigation emptying the selection, drawing through the
// decorator stack, and the view the toolkit makes by name, which does nothing.
#include "EditorViewFixture.h"

#include "editor/decorators/GuidelineDecorator.h"
#include "editor/views/EditSingleView.h"
#include "support/windows/PointerLock.h"
#include "support/windows/WindowEvents.h"

#include <memory>

using EditorViewGuiTest = EditorViewFixture;

// Each operation on a selection of one or two boxes of the left page, run in
// tool mode 2: the boxes of the left page afterwards, the undo steps added,
// and whether the tool mode went back to 0.
TEST_F(EditorViewGuiTest, RunsTheOperationsByCode)
{
    struct Case {
        int code;
        bool twoSelected;
        size_t leftBoxes;
        int steps;
        bool resetsTool;
    };
    const Case cases[] = {
        {kDuplicate, true, 4, 1, true},
        {kDuplicate, false, 3, 1, true},
        {kCopy, false, 2, 0, true},
        {kCut, false, 1, 1, true},
        {kDelete, true, 0, 1, true},
        {kToFront, false, 2, 1, false},
        {kToFront, true, 2, 0, false},      // only with exactly one selected
        {kToBack, true, 2, 0, false},
        {kRemoveImage, false, 2, 1, false},
        {kAlignLeft, true, 2, 1, false},
        {kAlignBottom, true, 2, 1, false},
        {kCentreVertically, true, 2, 1, false},
        {kToggleSnapping, true, 2, 0, false},
        {kToggleGrid, true, 2, 0, false},
        {28, true, 2, 0, false},            // unknown codes are ignored
        {-1, true, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.twoSelected ? " on two boxes" : " on one box"));
        m_view->SetToolMode(EditorView::kNewImageBoxTool);
        Selection() = c.twoSelected ? std::vector<Element*>{m_left, m_right} : std::vector<Element*>{m_left};
        const std::string before = m_fixture.Bytes();
        Run(c.code);
        EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), c.leftBoxes);
        EXPECT_EQ(m_view->GetToolMode() == EditorView::kEditBoxes, c.resetsTool);
        EXPECT_EQ(m_fixture.UndoAll(), c.steps);
        EXPECT_EQ(m_fixture.Bytes(), before) << "undo gives the book back";
        m_fixture.History().ClearCommands();
        m_view->GetEditor()->DropStaleSelection();
    }
}

TEST_F(EditorViewGuiTest, DuplicatesTwoCentimetresAwayAndSelectsTheCopies)
{
    Selection() = {m_left};
    Run(kDuplicate);
    ASSERT_EQ(Selection().size(), 1u);
    ASSERT_NE(Selection()[0], m_left);
    // 0.7874 inches at 300 dpi.
    EXPECT_EQ(Selection()[0]->GetRect(), wxRect(336, 336, 400, 300));
}

TEST_F(EditorViewGuiTest, SelectsAllBoxesOfBothPagesLeftPageFirst)
{
    Run(kSelectAll);
    EXPECT_EQ(Selection(), (std::vector<Element*>{m_left, m_right, m_other}));
    m_view->SetCurrentUnit(2);
    EXPECT_TRUE(Selection().empty()) << "another spread empties the selection";
}

TEST_F(EditorViewGuiTest, TogglesSnappingAndTheGrid)
{
    Run(kToggleSnapping);
    EXPECT_FALSE(m_view->IsSnapToGuides());
    Run(kToggleSnapping);
    EXPECT_TRUE(m_view->IsSnapToGuides());
    EXPECT_TRUE(m_view->IsSnapToPageEdges());

    BookRoot& root = m_fixture.Root();
    root.SetGridSpacing(0);
    Run(kToggleGrid);
    EXPECT_DOUBLE_EQ(root.GetGridSpacing(), 0.3937007874015748);
    EXPECT_DOUBLE_EQ(root.GetSnapDistance(), 0.1968503937007874);
    Run(kToggleGrid);
    EXPECT_DOUBLE_EQ(root.GetGridSpacing(), 0);
}

TEST_F(EditorViewGuiTest, UndoesAndRedoesThroughTheHistory)
{
    Selection() = {m_left, m_right};
    Run(kDelete);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 0u);
    Run(kUndo);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 2u);
    Run(kRedo);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 0u);
}

// A new box is 80 mm × 60 mm (4 and 3 times 236 units at 300 dpi) on the
// spread's first page; the tool mode returns to 0.
TEST_F(EditorViewGuiTest, InsertsNewBoxesOnTheFirstPage)
{
    wxBitmap bitmap(800, 400);
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    m_view->SetToolMode(EditorView::kNewTextBoxTool);
    Run(kNewTextBox);
    ASSERT_EQ(BoxCount(*m_spread->GetLeftPage()), 3u);
    const wxRect box = m_spread->GetLeftPage()->GetElement(2)->GetRect();
    EXPECT_EQ(box.GetSize(), wxSize(944, 708));
    EXPECT_EQ(m_view->GetToolMode(), EditorView::kEditBoxes);
    EXPECT_FALSE(LastStep().empty()) << "one undo step";
}

TEST_F(EditorViewGuiTest, DrawsTheSpreadOverTheDeviceBackground)
{
    const wxColour background(255, 0, 255);
    wxBitmap bitmap(800, 400, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const wxRect page = m_spread->GetLeftPage()->GetBounds();
    ASSERT_FALSE(page.IsEmpty());
    const wxPoint inside = page.GetTopLeft() + wxPoint(page.width / 2, page.height - 4);
    EXPECT_NE(wxColour(image.GetRed(inside.x, inside.y), image.GetGreen(inside.x, inside.y), image.GetBlue(inside.x, inside.y)), background);
    EXPECT_EQ(wxColour(image.GetRed(1, 1), image.GetGreen(1, 1), image.GetBlue(1, 1)), background);
}

// The toolkit can make the single-page view by name; without a stack it
// draws nothing and runs no operation.
TEST_F(EditorViewGuiTest, ViewMadeByNameDoesNothing)
{
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("EditSingleView"));
    auto* view = dynamic_cast<EditSingleView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(wxCreateDynamicObject("EditLayoutView"), nullptr);
    EXPECT_EQ(wxCreateDynamicObject("EditorView"), nullptr);
    wxBitmap bitmap(40, 30, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    view->Draw(dc, wxRect(0, 0, 40, 30));
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(bitmap.ConvertToImage().GetGreen(20, 15), 0);
    wxCommandEvent event(EditorCommandEvent);
    event.SetInt(kSelectAll);
    view->ProcessEvent(event);
    EXPECT_EQ(view->GetEditor(), nullptr);
}

// Each arrow press moves the selection by 1 mm (12 units at 300 dpi) as one
// undo step; several boxes move as one step "Boxen verschieben"; at the edge
// of the move area a press moves nothing and adds no step.
TEST_F(EditorViewGuiTest, NudgesOneMillimetrePerPressAsOneStepEach)
{
    Selection() = {m_left};
    for (int code : {kNudgeRight, kNudgeRight, kNudgeRight, kNudgeDown, kNudgeUp, kNudgeLeft})
        Run(code);
    EXPECT_EQ(m_left->GetRect(), wxRect(124, 100, 400, 300));
    EXPECT_TRUE(m_view->GetGuideDecorator()->GetXGuides().empty()) << "no guides remain";
    EXPECT_EQ(m_fixture.UndoAll(), 6);
    EXPECT_EQ(m_left->GetRect(), wxRect(100, 100, 400, 300));

    Selection() = {m_left, m_right};
    Run(kNudgeDown);
    EXPECT_EQ(LastStep(), "Boxen verschieben");
    EXPECT_EQ(m_left->GetRect().y, 112);
    EXPECT_EQ(m_right->GetRect().y, 512);
    EXPECT_EQ(m_fixture.UndoAll(), 1);
    EXPECT_EQ(m_right->GetRect().y, 500);

    ImageElement* edge = m_fixture.AddImage(*m_spread->GetRightPage(), wxRect(1800, 100, 400, 300));
    Selection() = {edge};
    Run(kNudgeRight);
    EXPECT_EQ(edge->GetRect().x, 1800) << "its centre is on the edge of the move area";
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// A box another editor deleted leaves the view's selection on the next
// update of the document's views, and comes back unselected by the undo.
TEST_F(EditorViewGuiTest, DropsBoxesThatLeftTheDocumentOnEveryUpdate)
{
    Selection() = {m_left, m_right};
    m_fixture.editor.GetSelection() = {m_left};
    ASSERT_TRUE(m_fixture.editor.DeleteSelection());
    m_view->OnUpdate(nullptr, nullptr); // what the document's UpdateAllViews calls
    EXPECT_EQ(Selection(), std::vector<Element*>{m_right});
    Run(kUndo);
    EXPECT_EQ(BoxCount(*m_spread->GetLeftPage()), 2u);
    EXPECT_EQ(Selection(), std::vector<Element*>{m_right});
}


// Drags of the mouse, laid out at scale 0.2 (the spread fills 800 × 300 from
// y = 50): the first box's device frame is (20, 70, 80, 60). Each drag ends
// with the button released or with the capture lost (a menu or a modal
// window taking it); both leave the same box and one undo step.
TEST_F(EditorViewGuiTest, DragsMoveResizeAndRotateAsOneUndoStep)
{
    ImageElement* flat = m_fixture.AddImage(*m_spread->GetLeftPage(), wxRect(300, 1000, 0, 200));
    struct Case {
        const char* name;
        wxPoint press, to;
        wxRect rect;
        int angle;
        int steps;
    };
    const Case cases[] = {
        {"move", {60, 100}, {80, 110}, {200, 150, 400, 300}, 0, 1},
        {"right side", {105, 100}, {125, 140}, {100, 100, 500, 300}, 0, 1},
        // The bottom edge (500) snaps 1 mm into the second box's top (500 + 12)
        // and the width follows with the ratio 4:3.
        {"corner keeps the ratio", {105, 135}, {145, 155}, {100, 100, 549, 412}, 0, 1},
        {"left side stops at 20 mm", {15, 100}, {95, 100}, {264, 100, 236, 300}, 0, 1},
        {"rotate", {25, 55}, {105, 100}, {100, 100, 400, 300}, 232, 1},
        {"back where it started", {60, 100}, {60, 100}, {100, 100, 400, 300}, 0, 0},
    };
    wxBitmap bitmap(800, 400);
    for (bool loseCapture : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (loseCapture ? ", capture lost" : ", released"));
            wxMemoryDC dc(bitmap);
            m_view->Draw(dc, wxRect(0, 0, 800, 400));
            ASSERT_EQ(m_left->GetBounds(), wxRect(20, 70, 80, 60));
            Selection() = {m_left};
            Send(wxEVT_LEFT_DOWN, c.press);
            Send(wxEVT_MOTION, c.to);
            if (loseCapture) {
                wxMouseCaptureLostEvent lost;
                m_view->ProcessEvent(lost);
            } else {
                Send(wxEVT_LEFT_UP, c.to);
            }
            EXPECT_EQ(m_view->GetDragHandle(), 0);
            EXPECT_EQ(m_left->GetRect(), c.rect);
            EXPECT_EQ(m_left->GetAngle(), c.angle);
            EXPECT_EQ(m_fixture.UndoAll(), c.steps);
            EXPECT_EQ(m_left->GetRect(), wxRect(100, 100, 400, 300)) << "undone";
            EXPECT_EQ(m_left->GetAngle(), 0);
            m_fixture.History().ClearCommands();
        }
    }
    // A box without width has no ratio to keep: its handles change nothing.
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    Selection() = {flat};
    Send(wxEVT_LEFT_DOWN, wxPoint(65, 270));
    EXPECT_EQ(m_view->GetDragHandle(), EditorView::kRight);
    Send(wxEVT_MOTION, wxPoint(95, 290));
    Send(wxEVT_LEFT_UP, wxPoint(95, 290));
    EXPECT_EQ(flat->GetRect(), wxRect(300, 1000, 0, 200));
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// A click on one of several selected boxes without a drag selects it alone;
// a drag moves them all as one step "Boxen verschieben".
TEST_F(EditorViewGuiTest, ClickOnOneOfSeveralSelectsItAloneADragMovesAll)
{
    wxBitmap bitmap(800, 400);
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    Selection() = {m_left, m_right};
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_LEFT_UP, wxPoint(60, 100));
    EXPECT_EQ(Selection(), std::vector<Element*>{m_left});
    EXPECT_FALSE(m_fixture.History().CanUndo());

    Selection() = {m_left, m_right};
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_MOTION, wxPoint(70, 100));
    Send(wxEVT_LEFT_UP, wxPoint(70, 100));
    EXPECT_EQ(Selection(), (std::vector<Element*>{m_left, m_right}));
    EXPECT_EQ(m_left->GetRect().x, 150);
    EXPECT_EQ(m_right->GetRect().x, 750);
    EXPECT_EQ(LastStep(), "Boxen verschieben");
}

// Moving the first box (left edge at 100, 400 wide) 200 units right brings
// its right edge 12 units (1 mm) over the second box's left edge at 700:
// it snaps to the 1 mm overlap unless Control is held or operation 16 took
// the box guides away. The outer margin edge snaps either way.
TEST_F(EditorViewGuiTest, SnapsToOtherBoxesAndThePageEdges)
{
    const int margin = m_spread->GetMargins().left;
    struct Case {
        const char* name;
        bool toggled;
        bool control;
        int toX;
        int x;
    };
    const Case cases[] = {
        {"1 mm overlap", false, false, 100, 312},
        {"Control held", false, true, 100, 300},
        {"after operation 16", true, false, 100, 300},
        {"margin edge", false, false, 42, -margin},
        {"margin edge after operation 16", true, false, 42, -margin},
        {"margin edge with Control", false, true, 42, 10},
    };
    wxBitmap bitmap(800, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.toggled)
            Run(kToggleSnapping);
        wxMemoryDC dc(bitmap);
        m_view->Draw(dc, wxRect(0, 0, 800, 400));
        Selection() = {m_left};
        Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
        Send(wxEVT_MOTION, wxPoint(c.toX, 100), c.control);
        EXPECT_EQ(m_left->GetRect().GetPosition(), wxPoint(c.x, 100));
        Send(wxEVT_LEFT_UP, wxPoint(c.toX, 100));
        EXPECT_TRUE(m_view->GetGuideDecorator()->GetXGuides().empty()) << "the guides end with the drag";
        m_fixture.UndoAll();
        if (c.toggled)
            Run(kToggleSnapping);
    }
}

// Stretching a box with a cropped picture by a side handle shows more of the
// picture at the same scale: the crop width grows with the width, in the
// same undo step; a corner handle leaves the crop alone.
TEST_F(EditorViewGuiTest, SideStretchWidensTheCropInTheSameStep)
{
    ImageElement* box = m_fixture.AddImage(*m_spread->GetRightPage(), wxRect(100, 100, 400, 300), true);
    box->GetImageHolder().SetCropSize(wxSize(301, 200));
    wxBitmap bitmap(800, 400);
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    ASSERT_EQ(box->GetBounds(), wxRect(420, 70, 80, 60));
    Selection() = {box};
    Send(wxEVT_LEFT_DOWN, wxPoint(505, 100));
    Send(wxEVT_MOTION, wxPoint(540, 100));
    Send(wxEVT_LEFT_UP, wxPoint(540, 100));
    EXPECT_EQ(box->GetRect(), wxRect(100, 100, 575, 300));
    EXPECT_EQ(box->GetImageHolder().GetCropSize(), wxSize(433, 200)); // lround(301 × 575 / 400)
    EXPECT_EQ(m_fixture.UndoAll(), 1);
    EXPECT_EQ(box->GetImageHolder().GetCropSize(), wxSize(301, 200));
    EXPECT_EQ(box->GetRect(), wxRect(100, 100, 400, 300));
}

// What a left click does by tool mode and Shift, and the handles of a
// turned box, measured in the box's own frame.
TEST_F(EditorViewGuiTest, ClicksFollowTheToolModeAndShift)
{
    wxBitmap bitmap(800, 400);
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));

    m_view->SetToolMode(EditorView::kDeleteBoxTool);
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_LEFT_UP, wxPoint(60, 100));
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(m_fixture.History().CanUndo()) << "mode 3 does nothing";

    m_view->SetToolMode(EditorView::kNewImageBoxTool);
    Send(wxEVT_LEFT_DOWN, wxPoint(300, 250));
    Send(wxEVT_LEFT_UP, wxPoint(300, 250));
    ASSERT_EQ(BoxCount(*m_spread->GetLeftPage()), 3u);
    EXPECT_EQ(m_spread->GetLeftPage()->GetElement(2)->GetRect(), wxRect(1500, 1000, 944, 708));
    EXPECT_EQ(m_view->GetToolMode(), EditorView::kEditBoxes);
    m_fixture.UndoAll();

    wxMouseEvent shifted(wxEVT_LEFT_DOWN);
    shifted.SetShiftDown(true);
    Selection() = {m_left};
    for (const wxPoint& at : {wxPoint(150, 170), wxPoint(60, 100)}) {
        shifted.SetPosition(at);
        m_view->ProcessEvent(shifted);
        Send(wxEVT_LEFT_UP, at);
    }
    EXPECT_EQ(Selection(), std::vector<Element*>{m_right}) << "Shift adds and removes";
    Send(wxEVT_LEFT_DOWN, wxPoint(300, 60));
    Send(wxEVT_LEFT_UP, wxPoint(300, 60));
    EXPECT_TRUE(Selection().empty()) << "a click beside every box";

    m_left->SetAngle(90);
    m_view->Draw(dc, wxRect(0, 0, 800, 400));
    const wxPoint topLeftSquare = m_left->GetTransformation().Apply(wxPoint(15, 65));
    EXPECT_EQ(EditorView::HitTestHandles(*m_left, topLeftSquare), EditorView::kTop | EditorView::kLeft);
    EXPECT_EQ(EditorView::HitTestHandles(*m_left, m_left->GetTransformation().Apply(wxPoint(25, 55))), EditorView::kRotate);
    EXPECT_EQ(EditorView::HitTestHandles(*m_left, wxPoint(60, 100)), EditorView::kMove);
}

// Through the host canvas, which captures the mouse while the button is
// down: a drag whose capture is taken (a menu, a modal window) still ends
// as one undo step, and the view is idle again.
TEST_F(EditorViewGuiTest, RealPointerDragEndsWithOneStepWhenTheCaptureIsTaken)
{
    const PointerLock pointer;
    ViewTestHost* host = ShowInHost(wxPoint(40, 40));
    const wxSize client = host->GetClientSize();
    wxBitmap bitmap(client.x, client.y);
    wxMemoryDC dc(bitmap);
    m_view->Draw(dc, wxRect(client));
    const wxRect device = m_left->GetBounds();
    const double scale = m_spread->GetLeftPage()->GetScale();
    const wxPoint centre = device.GetPosition() + wxPoint(device.width / 2, device.height / 2);

    SendMouseEvent(host, wxEVT_LEFT_DOWN, centre);
    SendMouseEvent(host, wxEVT_MOTION, centre + wxPoint(10, 0));
    EXPECT_EQ(m_view->GetDragHandle(), EditorView::kMove);
    SendCaptureLost(host);
    EXPECT_EQ(m_view->GetDragHandle(), 0);
    EXPECT_EQ(m_left->GetRect().x, 100 + static_cast<int>(std::lround(10 / scale)));
    EXPECT_TRUE(m_fixture.History().CanUndo()) << "the move is in the history";
    EXPECT_EQ(m_fixture.UndoAll(), 1);
    EXPECT_EQ(m_left->GetRect().x, 100);

    CloseHost(host);
}

// The wheel turns the box under the pointer by 10 degrees, back for a
// rotation below 1, as one step "Drehen"; beside every box it does
// nothing. A live angle flags the book changed without a step.
TEST_F(EditorViewGuiTest, TurnsTheBoxAtThePointerAndLive)
{
    Drawn();
    const struct {
        int wheel;
        int angle;
    } cases[] = {{120, 10}, {1, 10}, {0, 350}, {-120, 350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel);
        m_view->RotateAtPoint(wxPoint(60, 100), c.wheel);
        EXPECT_EQ((m_left->GetAngle() + 360) % 360, c.angle);
        EXPECT_EQ(LastStep(), "Drehen");
        EXPECT_EQ(m_fixture.UndoAll(), 1);
        m_fixture.History().ClearCommands();
    }
    m_view->RotateAtPoint(wxPoint(300, 60), 120);
    EXPECT_FALSE(m_fixture.History().CanUndo());

    m_fixture.document.Modify(false);
    m_view->SetAngleLive(*m_left, 45);
    EXPECT_EQ(m_left->GetAngle(), 45);
    EXPECT_TRUE(m_fixture.document.IsModified());
    EXPECT_FALSE(m_fixture.History().CanUndo());
}
