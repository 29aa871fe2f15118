// The crop box's geometry as a user drives it: crops set from outside,
// drags of the inside and of each edge with their limits, the smallest
// crop, the snap back after a lost capture, and what the box paints.
//
// The fixture shows a 1200 × 800 picture in a 600 × 420 box: the picture
// fills (0, 10, 600, 400) at half size. The frame is 600 × 400 dots and
// maxScaling 2, so the smallest sharp crop is 300 × 200 picture pixels,
// 151 × 101 on screen. Every drag starts from the crop (100, 100, 600, 400),
// on screen (50, 60, 300, 200), with its 2-pixel frame (48, 58, 304, 204).
#include "dialogs/CropBox.h"

#include "book/TestPictures.h"
#include "controls/ProgramEvents.h"
#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"

#include "support/windows/CommandRecorder.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/PointerLock.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"
#include "support/WaitForEvents.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
const wxColour kBlue(0, 0, 255);
const wxColour kRed(255, 0, 0);

class CropBoxGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        // The box captures the mouse while it is dragged.
        m_pointer = std::make_unique<PointerLock>();
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterBuiltinObjects();
    }

    CropBox* MakeBox(int maxScaling)
    {
        const HeldPicture picture(Picture(wxSize(1200, 800)));
        auto* box = new CropBox(picture.get(), wxSize(600, 400), m_style.get(), m_frame);
        box->SetMaxScaling(maxScaling);
        m_frame->SetClientSize(600, 420);
        m_frame->Move(660, 560);
        m_frame->Show();
        WaitForEvents([&] { return box->IsShownOnScreen() && box->GetClientSize() == wxSize(600, 420); }, 5000);
        box->SetCrop(100, 100, 600);
        return box;
    }

    PaintedPicture Paint(CropBox* box)
    {
        return PaintedPicture(box->GetClientSize(), [box](wxDC& dc, const wxRect&) { box->Draw(dc); });
    }

    std::unique_ptr<PointerLock> m_pointer;
};
}

TEST_F(CropBoxGuiTest, SetCropKeepsTheFramesAspectAndStaysInsideThePicture)
{
    CropBox* box = MakeBox(2);
    EXPECT_EQ(box->GetName(), "TestPanel");
    EXPECT_EQ(box->GetDisplayRect(), wxRect(0, 10, 600, 400));
    EXPECT_EQ(box->GetMinScreenCrop(), wxSize(151, 101));
    const struct
    {
        int x, y, width;
        wxRect crop;
    } cases[] = {
        {0, 0, 0, wxRect(0, 0, 1200, 800)},         // width 0: the largest crop
        {100, 100, 600, wxRect(100, 100, 600, 400)},
        {1000, 700, 600, wxRect(600, 400, 600, 400)}, // pulled back inside
        {-50, -20, 5000, wxRect(0, 0, 1200, 800)},    // a broken book's crop
    };
    for (const auto& c : cases) {
        box->SetCrop(c.x, c.y, c.width);
        EXPECT_EQ(box->GetCrop(), c.crop) << c.x << " " << c.y << " " << c.width;
        const wxRect screen(c.crop.x / 2, 10 + c.crop.y / 2, c.crop.width / 2, c.crop.height / 2);
        EXPECT_EQ(box->GetScreenCrop(), screen);
    }
}

TEST_F(CropBoxGuiTest, DragsMoveAndResizeTheCropWithinTheirLimits)
{
    const struct
    {
        const char* what;
        wxPoint press;
        wxPoint to;
        wxRect screen;
        wxRect crop;
    } cases[] = {
        {"move", {200, 160}, {260, 190}, {110, 90, 300, 200}, {220, 160, 600, 400}},
        {"move stops at the picture's edges", {200, 160}, {900, 900}, {300, 210, 300, 200}, {600, 400, 600, 400}},
        // The top edge keeps the bottom and the left side; the width follows.
        {"top edge", {200, 59}, {200, 109}, {50, 110, 225, 150}, {100, 200, 450, 300}},
        {"top edge stops at the smallest crop", {200, 59}, {200, 259}, {50, 159, 152, 101}, {100, 298, 304, 202}},
        {"bottom edge", {200, 260}, {200, 300}, {50, 60, 360, 240}, {100, 100, 720, 480}},
        {"bottom edge stops at the picture's bottom", {200, 260}, {200, 800}, {50, 60, 525, 350},
         {100, 100, 1050, 700}},
        {"right edge stops at the picture's bottom", {350, 160}, {600, 160}, {50, 60, 525, 350},
         {100, 100, 1050, 700}},
        {"left edge keeps the right side", {49, 160}, {9, 160}, {10, 60, 340, 227}, {20, 100, 680, 454}},
    };
    CropBox* box = MakeBox(2);
    CommandRecorder recorder(m_frame, {CropChangedEvent});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->SetCrop(100, 100, 600);
        recorder.Clear();
        SendMouseEvent(box, wxEVT_LEFT_DOWN, c.press);
        SendMouseEvent(box, wxEVT_MOTION, c.to);
        EXPECT_EQ(box->GetScreenCrop(), c.screen);
        // The crop in picture pixels waits for the release.
        EXPECT_EQ(box->GetCrop(), wxRect(100, 100, 600, 400));
        EXPECT_TRUE(recorder.GetCommands().empty());
        SendMouseEvent(box, wxEVT_LEFT_UP, c.to);
        EXPECT_EQ(box->GetCrop(), c.crop);
        ASSERT_EQ(recorder.GetCommands().size(), 1u);
        EXPECT_EQ(recorder.GetCommands()[0].object, box);
        EXPECT_EQ(recorder.GetCommands()[0].id, box->GetId());
        EXPECT_TRUE(box->GetDisplayRect().Contains(box->GetScreenCrop()));
    }
}

TEST_F(CropBoxGuiTest, WithoutMaxScalingEveryPressMovesTheCrop)
{
    CropBox* box = MakeBox(0);
    for (const wxPoint& press : {wxPoint(200, 59), wxPoint(200, 260), wxPoint(49, 160), wxPoint(350, 160)}) {
        box->SetCrop(100, 100, 600);
        SendMouseEvent(box, wxEVT_LEFT_DOWN, press);
        SendMouseEvent(box, wxEVT_MOTION, press + wxPoint(20, 30));
        EXPECT_EQ(box->GetScreenCrop(), wxRect(70, 90, 300, 200)) << press.x << "," << press.y;
        SendMouseEvent(box, wxEVT_LEFT_UP, press + wxPoint(20, 30));
    }
}

TEST_F(CropBoxGuiTest, LostCaptureSnapsBackToTheStoredCrop)
{
    CropBox* box = MakeBox(2);
    CommandRecorder recorder(m_frame, {CropChangedEvent});
    SendMouseEvent(box, wxEVT_LEFT_DOWN, wxPoint(200, 160));
    SendMouseEvent(box, wxEVT_MOTION, wxPoint(260, 190));
    ASSERT_EQ(box->GetScreenCrop(), wxRect(110, 90, 300, 200));
    SendCaptureLost(box);
    EXPECT_EQ(box->GetScreenCrop(), wxRect(50, 60, 300, 200));
    // The release that follows ends no drag.
    SendMouseEvent(box, wxEVT_LEFT_UP, wxPoint(260, 190));
    EXPECT_EQ(box->GetCrop(), wxRect(100, 100, 600, 400));
    EXPECT_TRUE(recorder.GetCommands().empty());
}

TEST_F(CropBoxGuiTest, TurningResetsTheCropAndTheFrameKeepsItsShare)
{
    CropBox* box = MakeBox(2);
    box->SetMirror(FindImageMirror("h"));
    EXPECT_EQ(box->GetCrop(), wxRect(100, 100, 600, 400));
    // A quarter turn: 800 × 1200, the largest centred crop of 3:2.
    box->SetRotation(FindImageRotation("right"));
    EXPECT_EQ(box->GetCrop(), wxRect(0, 333, 800, 533));
    box->SetRotation(nullptr);
    EXPECT_EQ(box->GetCrop(), wxRect(0, 0, 1200, 800));

    box->SetCrop(100, 100, 600);
    box->SetFrameSize(wxSize(300, 400));
    EXPECT_EQ(box->GetCrop(), wxRect(100, 100, 300, 400));
    // A frame of no width, and one narrower than maxScaling dots, divide
    // by nothing; the next real frame takes the largest crop.
    box->SetFrameSize(wxSize(0, 400));
    EXPECT_EQ(box->GetCrop().width, 0);
    box->SetFrameSize(wxSize(600, 400));
    EXPECT_EQ(box->GetCrop(), wxRect(0, 0, 1200, 800));
    box->SetFrameSize(wxSize(1, 400));
    SendMouseEvent(box, wxEVT_LEFT_DOWN, box->GetScreenCrop().GetBottomRight());
    SendMouseEvent(box, wxEVT_MOTION, wxPoint(300, 200));
    SendMouseEvent(box, wxEVT_LEFT_UP, wxPoint(300, 200));
    EXPECT_TRUE(wxRect(0, 0, 1200, 800).Contains(box->GetCrop()));
}

TEST_F(CropBoxGuiTest, PaintsThePictureTheFrameAndTheHandles)
{
    CropBox* box = MakeBox(2);
    {
        const PaintedPicture painted = Paint(box);
        EXPECT_TRUE(painted.HasColourAt(300, 4, box->GetBackgroundColour()));
        EXPECT_TRUE(painted.HasColourAt(200, 160, kBlue));
        EXPECT_TRUE(painted.HasColourAt(20, 300, kBlue)); // outside the crop the picture shows too
        // A frame of width 0 still shows 2 pixels around the crop.
        EXPECT_TRUE(painted.IsFilled(wxRect(100, 58, 60, 2), kRed));
        EXPECT_TRUE(painted.HasColourAt(150, 60, kBlue));
        EXPECT_TRUE(painted.IsFilled(wxRect(50, 60, 4, 4), *wxBLACK)); // corner handle
        EXPECT_TRUE(painted.HasColourAt(80, 150, kBlue));
    }

    // The border as it prints: 60 dots of 600 over 300 pixels are 30 pixels.
    box->SetFrameWidth(60);
    box->SetFrameColour(wxColour(0, 160, 0));
    box->SetFrameColour(wxColour()); // ignored
    box->SetOpacity(50);
    box->SetGradient(FindGradient("l"));
    {
        const PaintedPicture painted = Paint(box);
        EXPECT_TRUE(painted.IsFilled(wxRect(100, 32, 60, 26), wxColour(0, 160, 0)));
        EXPECT_TRUE(painted.HasColourAt(5, 300, wxColour(128, 128, 255), 3));
        // The fade ends a tenth of the frame's width inside it, on the left only.
        const wxRect outer = box->GetOuterRect();
        EXPECT_EQ(outer, wxRect(20, 30, 360, 260));
        EXPECT_TRUE(painted.IsFilled(wxRect(56, 150, 30, 10), wxColour(0, 160, 0)));
        EXPECT_TRUE(painted.HasColourAt(200, 150, wxColour(128, 128, 255), 3));
    }
}
