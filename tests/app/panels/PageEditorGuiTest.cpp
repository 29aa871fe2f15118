// The page canvas around views that record what reaches them: keys turned
// into editing operations, the paint buffer kept between repaints, the
// hover hint asked for once the pointer rests, the wheel, and the drop
// target through view changes. (Scroll offsets, the scroll rate, the mouse
// capture and drops of unreadable data are checked over the same canvas in
// the view tests, tests/editor/views/BookViewGuiTest.cpp.)
#include "app/panels/BookDropTarget.h"
#include "app/panels/PageEditor.h"
#include "book/document/BookDataObject.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "editor/views/EditorView.h"
#include "support/PendingEvents.h"
#include "support/WaitForEvents.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

// A view of ten units that records the operations, mouse events and hint
// requests that reach it and draws a counted fill.
class RecordingView : public BookView
{
public:
    explicit RecordingView(bool acceptsDrops) : m_acceptsDrops(acceptsDrops)
    {
        Bind(EditorCommandEvent, [this](wxCommandEvent& event) { operations.push_back(event.GetInt()); });
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent&) { ++wheels; });
    }

    size_t GetUnitCount() const override { return 10; }
    size_t GetCurrentUnit() const override { return 0; }
    void SetCurrentUnit(size_t) override {}
    size_t GetPageCount() const override { return 10; }
    size_t GetCurrentPage() const override { return 0; }
    void SetCurrentPage(size_t) override {}
    int GetRangeMask() const override { return 0; }

    bool AcceptsDrops() const override { return m_acceptsDrops; }
    wxSize GetVirtualSize(const wxSize&) const override { return wxSize(3000, 3000); }
    void Draw(wxDC& dc, const wxRect& rect) override
    {
        ++draws;
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(rect);
    }
    wxString GetHintText(const wxPoint&) override
    {
        ++hintRequests;
        return hint;
    }

    std::vector<int> operations;
    int wheels = 0;
    int draws = 0;
    int hintRequests = 0;
    wxString hint;

private:
    bool m_acceptsDrops;
};

class PageEditorGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Seiten", wxPoint(60, 60), wxSize(400, 300));
        m_canvas = new PageEditor(m_frame);
        m_frame->Show();
    }

    void TearDown() override
    {
        m_canvas->SetView(nullptr);
        m_frame->Destroy();
        DispatchPendingEvents();
    }

    // Shows the view with its scrolled area sized.
    void Show(BookView& view)
    {
        m_canvas->SetView(&view);
        view.NotifyChanged();
        DispatchPendingEvents();
    }

    // Whether the canvas passed the key on.
    bool KeyPassedOn(int keyCode)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = keyCode;
        key.SetEventObject(m_canvas);
        m_canvas->ProcessWindowEvent(key);
        return key.GetSkipped();
    }

    wxFrame* m_frame = nullptr;
    PageEditor* m_canvas = nullptr;
};

} // namespace

// Delete and the four arrows become the editing operations and are consumed,
// with a view or without; every other key is passed on.
TEST_F(PageEditorGuiTest, KeysBecomeEditingOperations)
{
    const struct {
        int key;
        int operation;
    } cases[] = {
        {WXK_DELETE, kDelete}, {WXK_LEFT, kNudgeLeft}, {WXK_RIGHT, kNudgeRight},
        {WXK_DOWN, kNudgeDown}, {WXK_UP, kNudgeUp},   {WXK_BACK, -1},
        {'A', -1},             {WXK_PAGEDOWN, -1},
    };
    RecordingView view(true);
    for (const auto& c : cases) {
        EXPECT_EQ(KeyPassedOn(c.key), c.operation < 0) << "without a view, key " << c.key;
        Show(view);
        EXPECT_EQ(KeyPassedOn(c.key), c.operation < 0) << "key " << c.key;
        m_canvas->SetView(nullptr);
        if (c.operation < 0) {
            EXPECT_TRUE(view.operations.empty()) << "key " << c.key;
        } else {
            EXPECT_EQ(view.operations, std::vector<int>{c.operation}) << "key " << c.key;
        }
        view.operations.clear();
    }
}

// Repaints at one client size draw through one buffer; a new size makes the
// next one. The view draws every time.
TEST_F(PageEditorGuiTest, RepaintsReuseTheBufferWhileTheSizeStays)
{
    RecordingView view(false);
    Show(view);
    ASSERT_TRUE(WaitForEvents([&] { return view.draws > 0; }, 5000)) << "the shown canvas paints";
    const int made = m_canvas->GetBuffersMade();
    EXPECT_EQ(made, 1);
    for (int i = 0; i < 3; ++i) {
        const int draws = view.draws;
        m_canvas->Refresh();
        m_canvas->Update();
        EXPECT_TRUE(WaitForEvents([&] { return view.draws > draws; }, 5000)) << "repaint " << i;
    }
    EXPECT_EQ(m_canvas->GetBuffersMade(), made);

    m_frame->SetClientSize(wxSize(320, 240));
    const int draws = view.draws;
    m_canvas->Refresh();
    m_canvas->Update();
    EXPECT_TRUE(WaitForEvents([&] { return view.draws > draws; }, 5000));
    EXPECT_EQ(m_canvas->GetBuffersMade(), made + 1);
}

// Motion without the button only restarts the hint timer: the view is asked
// once, after the pointer rested, however often it moved before. An empty
// hint removes the tooltip.
TEST_F(PageEditorGuiTest, AsksForTheHintOnlyAfterThePointerRests)
{
    RecordingView view(true);
    Show(view);
    view.hint = "Doppelklicken zum Bearbeiten";
    for (int i = 0; i < 20; ++i)
        SendMouseEvent(m_canvas, wxEVT_MOTION, wxPoint(20 + i, 30));
    EXPECT_EQ(view.hintRequests, 0) << "no hint on motion";
    EXPECT_TRUE(m_canvas->IsHintPending());
    ASSERT_TRUE(WaitForEvents([&] { return view.hintRequests > 0; }, 5000));
    EXPECT_EQ(view.hintRequests, 1);
    EXPECT_EQ(m_canvas->GetShownHint(), "Doppelklicken zum Bearbeiten");

    view.hint.clear();
    SendMouseEvent(m_canvas, wxEVT_MOTION, wxPoint(50, 30));
    ASSERT_TRUE(WaitForEvents([&] { return view.hintRequests > 1; }, 5000));
    EXPECT_EQ(m_canvas->GetShownHint(), "");
}

// The wheel goes to a view that takes drops (an editing view); for any
// other view it is passed on, so that the toolkit scrolls the canvas (GTK
// scrolls a window natively when its handlers let the wheel pass); without
// a view it is dropped.
TEST_F(PageEditorGuiTest, TheWheelScrollsAPreviewAndGoesToAnEditingView)
{
    // Whether the canvas passed the wheel on.
    const auto wheel = [this] {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetPosition(wxPoint(50, 50));
        event.m_wheelRotation = -120;
        event.m_wheelDelta = 120;
        event.m_linesPerAction = 3;
        event.SetEventObject(m_canvas);
        m_canvas->ProcessWindowEvent(event);
        return event.GetSkipped();
    };
    EXPECT_FALSE(wheel()) << "dropped without a view";

    RecordingView editing(true);
    Show(editing);
    EXPECT_FALSE(wheel());
    EXPECT_EQ(editing.wheels, 1);

    RecordingView preview(false);
    Show(preview);
    EXPECT_TRUE(wheel()) << "passed on to scroll the preview";
    EXPECT_EQ(preview.wheels, 0);
}

// An editing view installs a drop target for the program's own format only;
// it stays when a view without drops replaces it and asks that view, and it
// goes with the view.
TEST_F(PageEditorGuiTest, TheDropTargetFollowsTheViews)
{
    RecordingView editing(true);
    Show(editing);
    wxDropTarget* target = m_canvas->GetDropTarget();
    ASSERT_TRUE(dynamic_cast<BookDropTarget*>(target));
    wxDataObject* data = target->GetDataObject();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetFormatCount(wxDataObject::Set), 1u);
    EXPECT_TRUE(data->IsSupported(BookDataObject::GetFormat(), wxDataObject::Set));
    for (const wxDataFormat& other : {wxDataFormat(wxDF_UNICODETEXT), wxDataFormat(wxDF_FILENAME),
                                      wxDataFormat(wxDF_BITMAP), wxDataFormat("text/uri-list")})
        EXPECT_FALSE(data->IsSupported(other, wxDataObject::Set)) << other.GetId();
    EXPECT_EQ(target->OnData(10, 10, wxDragCopy), wxDragNone) << "nothing dragged, nothing to read";

    RecordingView preview(false);
    Show(preview);
    EXPECT_EQ(m_canvas->GetDropTarget(), target);
    EXPECT_EQ(target->OnDragOver(10, 10, wxDragCopy), wxDragNone) << "the view without drops refuses";

    m_canvas->SetView(nullptr);
    EXPECT_FALSE(m_canvas->GetDropTarget());
}

// Without a view, mouse input, keys and the hint timer change nothing.
TEST_F(PageEditorGuiTest, InputWithoutAViewIsIgnored)
{
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN})
        SendMouseEvent(m_canvas, type, wxPoint(10, 10));
    EXPECT_FALSE(m_canvas->HasCapture());
    EXPECT_FALSE(m_canvas->IsDragging());
    EXPECT_FALSE(m_canvas->IsHintPending());
    m_canvas->ShowHint(wxPoint(10, 10));
    EXPECT_EQ(m_canvas->GetShownHint(), "");
}
