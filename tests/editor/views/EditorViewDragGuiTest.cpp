// What the editing view shows and saves around a drag: the boxes drawn in
// their colours where they lie, the snapped guide drawn only while the drag
// runs, the outcome of drags read back from the saved book file with the
// name of their undo step, and end-to-end drags with the real pointer
// through the host canvas.
#include "EditorViewFixture.h"

#include "editor/decorators/GuidelineDecorator.h"
#include "support/WaitForEvents.h"
#include "support/windows/PointerLock.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using EditorViewDragGuiTest = EditorViewFixture;

// A picture box as a book file holds it: position, size, angle and the
// crop width of its picture.
struct SavedBox {
    int x, y, width, height, angle, crop;
    bool operator==(const SavedBox& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height && angle == o.angle && crop == o.crop;
    }
};

std::ostream& operator<<(std::ostream& out, const SavedBox& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ", " << b.angle << "°, crop "
               << b.crop << ")";
}

// Each picture box of a book file, in the order of the file.
std::vector<SavedBox> PictureBoxes(const std::string& bookFile)
{
    static const std::regex box("<ImageElement posX=\"(-?\\d+)\" posY=\"(-?\\d+)\" sizeX=\"(\\d+)\" sizeY=\"(\\d+)\" "
                                "angle=\"(-?\\d+)\"[^>]*? width=\"(\\d+)\"");
    std::vector<SavedBox> boxes;
    for (auto it = std::sregex_iterator(bookFile.begin(), bookFile.end(), box); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        boxes.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                         std::stoi(m[6])});
    }
    return boxes;
}

wxPoint Centre(const wxRect& rect)
{
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

} // namespace

// Every box shows its own colour; after a move the first box shows at its
// new place and the page shows where it was.
TEST_F(EditorViewDragGuiTest, DrawsEachBoxInItsColourWhereItLies)
{
    wxImage image = Drawn();
    EXPECT_EQ(ColourAt(image, Centre(m_left->GetBounds())), kRed);
    EXPECT_EQ(ColourAt(image, Centre(m_right->GetBounds())), kGreen);
    EXPECT_EQ(ColourAt(image, Centre(m_other->GetBounds())), kBlue);
    const wxColour page = ColourAt(image, wxPoint(300, 90));
    EXPECT_NE(page, kBackground);

    Selection() = {m_left};
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_MOTION, wxPoint(60, 140), true);
    Send(wxEVT_LEFT_UP, wxPoint(60, 140));
    ASSERT_EQ(m_left->GetRect(), wxRect(100, 300, 400, 300));
    Selection().clear(); // no handles over the probes
    image = Drawn();
    EXPECT_EQ(ColourAt(image, wxPoint(60, 140)), kRed);
    EXPECT_EQ(ColourAt(image, wxPoint(60, 80)), page) << "the old place";
}

// The display may merge or drop the last motion before the release: a
// drag ends where the button comes up, while a click without motion
// changes nothing.
TEST_F(EditorViewDragGuiTest, ADragEndsWhereTheButtonIsReleased)
{
    Drawn();
    Selection() = {m_left};
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_MOTION, wxPoint(60, 120), true);
    Send(wxEVT_LEFT_UP, wxPoint(60, 140));
    EXPECT_EQ(m_left->GetRect(), wxRect(100, 300, 400, 300));
    EXPECT_EQ(m_fixture.UndoAll(), 1);

    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_LEFT_UP, wxPoint(60, 140));
    EXPECT_EQ(m_left->GetRect(), wxRect(100, 100, 400, 300));
    EXPECT_FALSE(m_fixture.History().CanUndo());
}

// Moving the first box 200 units right snaps it 1 mm into the second box:
// the guide on that box's left edge (device column 140) shows as a black
// line between white ones while the button is held, and is gone with the
// drag.
TEST_F(EditorViewDragGuiTest, DrawsTheSnappedGuideOnlyWhileDragging)
{
    Drawn();
    Selection() = {m_left};
    Send(wxEVT_LEFT_DOWN, wxPoint(60, 100));
    Send(wxEVT_MOTION, wxPoint(100, 100));
    ASSERT_EQ(m_left->GetRect().x, 312);
    wxImage image = Drawn();
    // Column 140 crosses the second box (device y 150 to 210) and the page.
    for (int y : {150, 180, 220}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(ColourAt(image, wxPoint(139, y)), *wxWHITE);
        EXPECT_EQ(ColourAt(image, wxPoint(140, y)), *wxBLACK);
        EXPECT_EQ(ColourAt(image, wxPoint(141, y)), *wxWHITE);
    }
    Send(wxEVT_LEFT_UP, wxPoint(100, 100));
    image = Drawn();
    EXPECT_EQ(ColourAt(image, wxPoint(140, 100)), kRed) << "the box, no guide over it";
    EXPECT_EQ(ColourAt(image, wxPoint(140, 180)), kGreen);
    EXPECT_NE(ColourAt(image, wxPoint(140, 220)), *wxBLACK);
}

// Each drag as the saved book shows it: the dragged box's position, size,
// angle and crop width change and nothing else; its undo step carries the
// name of its kind and gives the file back byte for byte.
TEST_F(EditorViewDragGuiTest, DragOutcomesAreInTheSavedBook)
{
    ImageElement* cropped = m_fixture.AddImage(*m_spread->GetRightPage(), wxRect(1000, 800, 400, 300), true);
    cropped->GetImageHolder().SetCropSize(wxSize(301, 200));
    const int kSameCrop = -1;
    struct Case {
        const char* name;
        bool onCropped;
        wxPoint press, to;
        wxRect rect;
        int angle;
        int crop;
        const char* step;
    };
    // The first box lies at device (20, 70, 80, 60), the cropped one at
    // (600, 210, 80, 60) on the right page.
    const Case cases[] = {
        {"move", false, {60, 100}, {60, 140}, {100, 300, 400, 300}, 0, kSameCrop, "Box Verschieben/Größe ändern"},
        {"bottom side", false, {60, 135}, {60, 155}, {100, 100, 400, 400}, 0, kSameCrop,
         "Box Verschieben/Größe ändern"},
        {"rotate", false, {25, 55}, {105, 100}, {100, 100, 400, 300}, 232, kSameCrop, "Drehen"},
        // lround(301 × 575 / 400)
        {"right side of a cropped picture", true, {685, 240}, {720, 240}, {1000, 800, 575, 300}, 0, 433,
         "Box Verschieben/Größe ändern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn();
        ImageElement* box = c.onCropped ? cropped : m_left;
        const wxRect start = box->GetRect();
        Selection() = {box};
        const std::string before = m_fixture.Bytes();
        std::vector<SavedBox> expected = PictureBoxes(before);
        const auto found = std::find_if(expected.begin(), expected.end(), [&](const SavedBox& b) {
            return wxRect(b.x, b.y, b.width, b.height) == start && b.angle == 0;
        });
        ASSERT_NE(found, expected.end());
        if (c.onCropped) {
            EXPECT_EQ(found->crop, 301);
        }
        *found = {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.angle, c.crop == kSameCrop ? found->crop : c.crop};
        Send(wxEVT_LEFT_DOWN, c.press);
        Send(wxEVT_MOTION, c.to, true);
        Send(wxEVT_LEFT_UP, c.to);
        EXPECT_EQ(PictureBoxes(m_fixture.Bytes()), expected);
        EXPECT_EQ(LastStep(), wxString::FromUTF8(c.step));
        EXPECT_EQ(m_fixture.UndoAll(), 1);
        EXPECT_EQ(m_fixture.Bytes(), before);
        m_fixture.History().ClearCommands();
    }
}

// End to end with the real pointer: the host captures the mouse, the
// display server delivers the presses and motions, and the view moves or
// stretches the first box by what the pointer travelled, as one undo step.
// The window lies away from the screen's origin and centre, where the
// windows of tests running alongside open.
TEST_F(EditorViewDragGuiTest, RealPointerDragsMoveAndStretchTheBox)
{
    const PointerLock pointer;
    ViewTestHost* host = ShowInHost(wxPoint(720, 560));
    ASSERT_TRUE(WaitForEvents([host] { return host->IsShownOnScreen(); }, 5000));
    m_frame->Raise();
    DispatchPendingEvents();
    const wxSize client = host->GetClientSize();
    wxBitmap bitmap(client.x, client.y);
    auto layOut = [&] {
        wxMemoryDC dc(bitmap);
        m_view->Draw(dc, wxRect(client));
    };
    layOut();
    const double scale = m_spread->GetLeftPage()->GetScale();
    // A pointer travel of about 100 units; nothing snaps near where it ends.
    const int travel = static_cast<int>(std::lround(100 * scale));
    const int units = static_cast<int>(std::lround(travel / scale));
    struct Case {
        const char* name;
        bool rightSide; // else the middle
        wxRect rect;
    };
    const Case cases[] = {
        {"move", false, wxRect(100 + units, 100, 400, 300)},
        {"right side", true, wxRect(100, 100, 400 + units, 300)},
    };
    wxUIActionSimulator simulator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOut();
        Selection() = {m_left};
        const wxRect device = m_left->GetBounds();
        const wxPoint press = c.rightSide ? wxPoint(device.GetRight() + 5, Centre(device).y) : Centre(device);
        simulator.MouseMove(host->ClientToScreen(press));
        wxYield();
        simulator.MouseDown();
        for (int step = 1; step <= 4; ++step) {
            simulator.MouseMove(host->ClientToScreen(press + wxPoint(travel * step / 4, 0)));
            wxYield();
        }
        simulator.MouseUp();
        EXPECT_TRUE(WaitForEvents([this] { return m_fixture.History().CanUndo() && m_view->GetDragHandle() == 0; },
                                  5000));
        EXPECT_EQ(m_left->GetRect(), c.rect);
        EXPECT_EQ(LastStep(), wxString::FromUTF8("Box Verschieben/Größe ändern"));
        EXPECT_EQ(m_fixture.UndoAll(), 1);
        m_fixture.History().ClearCommands();
    }
    CloseHost(host);
}
