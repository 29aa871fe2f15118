/*
 * Checks the item chooser: a left arrow, four slots and a right arrow, paged four items at a time.
 * The fixture gets the chooser from the style's factory on a shown frame. XOf finds click points
 * from the widths of the skin bitmaps, and Shows reads the skin colour at the top of a slot or
 * arrow in a painted picture. The tests cover the size, paging, the commands sent by slot clicks,
 * clearing, and the contrast of slot labels. The last of these runs in a fresh process against the
 * program's own resources.
 */
#include "controls/GuiStyle.h"
#include "controls/ItemChooser.h"

#include "support/windows/CommandRecorder.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include "catalogue/ResourceRegistry.h"
#include "support/FreshProcess.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Dereferences the bitmap without a check, so the skin name must exist in the registry.
int WidthOf(const wxString& skin)
{
    return ResourceRegistry::GetBitmap(skin)->GetWidth();
}

class ItemChooserGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        m_chooser = m_style->CreateItemChooser(m_frame, 6200);
        m_frame->Show();
    }

    void AddItems(int count)
    {
        // The items store pointers into m_data. These stay valid only while the vector is not
        // resized again, so each test adds its items once.
        m_data.resize(count);
        for (int i = 0; i < count; ++i)
            m_chooser->AddItem(wxString::Format("Motiv %d", i), &m_data[i]);
    }

    // The x of the middle of slot (0..3), of the left arrow (-1) or of the
    // right arrow (4).
    static int XOf(int slot)
    {
        // Example: for slot 2 this adds the widths of chooser-1 and chooser-2 to the left arrow's
        // width, then half of chooser-3. Slots past 3 are capped at four slots, and then half of
        // the right arrow is added.
        int x = 0;
        if (slot < 0)
            return WidthOf("chooser-left") / 2;
        x = WidthOf("chooser-left");
        for (int i = 1; i <= slot && i <= 4; ++i)
            x += WidthOf(wxString::Format("chooser-%d", i));
        if (slot >= 4)
            return x + WidthOf("chooser-right") / 2;
        return x + WidthOf(wxString::Format("chooser-%d", slot + 1)) / 2;
    }

    // y = 3 lies near the top edge, inside every slot and arrow.
    void ClickAt(int x) { SendClick(m_chooser, wxPoint(x, 3)); }

    PaintedPicture Painted() const
    {
        ItemChooser* chooser = m_chooser;
        return PaintedPicture(chooser->GetMinSize(), [chooser](wxDC& dc, const wxRect& rect) { chooser->Draw(dc, rect); });
    }

    // The skin drawn at the top of the slot or arrow, away from the labels.
    testing::AssertionResult Shows(int slot, const char* skin) const
    {
        // Row 1 is above where labels draw, so only the skin's colour shows there.
        return Painted().HasColourAt(XOf(slot), 1, FixtureColour(skin));
    }

    ItemChooser* m_chooser = nullptr;
    std::vector<int> m_data;
};
}

TEST_F(ItemChooserGuiTest, SizeIsTheArrowsAndSlotsSideBySide)
{
    int width = WidthOf("chooser-left") + WidthOf("chooser-right");
    int height = ResourceRegistry::GetBitmap("chooser-left")->GetHeight();
    for (const char* slot : {"chooser-1", "chooser-2", "chooser-3", "chooser-4"}) {
        width += WidthOf(slot);
        height = std::max(height, ResourceRegistry::GetBitmap(slot)->GetHeight());
    }
    // Minimum and maximum are equal, so the chooser keeps this size in any layout.
    EXPECT_EQ(m_chooser->GetMinSize(), wxSize(width, height));
    EXPECT_EQ(m_chooser->GetMaxSize(), wxSize(width, height));
    EXPECT_TRUE(m_chooser->HasTransparentBackground());
}

// Nine items make three pages; the arrows show and do what is possible.
TEST_F(ItemChooserGuiTest, PagesThroughNineItems)
{
    // Nine items at four per slot page give pages 0 to 2; page 2 holds only item 8, so its last
    // slot shows the empty skin.
    AddItems(9);
    struct Step
    {
        int clickAt;
        unsigned page;
        const char* left;
        const char* right;
        const char* lastSlot;
    };
    // The "a" skins mark an active arrow or a filled slot; clickAt -2 means no click, which checks
    // the start state.
    const Step steps[] = {
        {-2, 0, "chooser-left", "chooser-aright", "chooser-a4"},
        {4, 1, "chooser-aleft", "chooser-aright", "chooser-a4"},
        {4, 2, "chooser-aleft", "chooser-right", "chooser-4"},
        // The inactive right arrow does nothing.
        {4, 2, "chooser-aleft", "chooser-right", "chooser-4"},
        {-1, 1, "chooser-aleft", "chooser-aright", "chooser-a4"},
        {-1, 0, "chooser-left", "chooser-aright", "chooser-a4"},
        {-1, 0, "chooser-left", "chooser-aright", "chooser-a4"},
    };
    CommandRecorder recorder(m_frame);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "click at " << step.clickAt << " to page " << step.page);
        if (step.clickAt != -2)
            ClickAt(XOf(step.clickAt));
        EXPECT_EQ(m_chooser->GetPage(), step.page);
        EXPECT_TRUE(Shows(-1, step.left));
        EXPECT_TRUE(Shows(4, step.right));
        EXPECT_TRUE(Shows(3, step.lastSlot));
    }
    // Paging by the arrows sends no command events.
    EXPECT_TRUE(recorder.GetCommands().empty());
}

TEST_F(ItemChooserGuiTest, SlotClicksReportTheirIndexAlsoWhenEmpty)
{
    AddItems(9);
    // Selecting item 8 also turns to the page that holds it: 8 / 4 = page 2.
    m_chooser->SetSelection(8);
    ASSERT_EQ(m_chooser->GetPage(), 2u);
    CommandRecorder recorder(m_frame);
    // Raw events are injected here, so the command goes through the queue rather than being sent
    // directly.
    InjectMouseEvent(m_chooser, wxEVT_LEFT_DOWN, wxPoint(XOf(3), 3));
    InjectMouseEvent(m_chooser, wxEVT_LEFT_UP, wxPoint(XOf(3), 3));
    // Nothing is delivered until the pending events are handled.
    EXPECT_TRUE(recorder.GetCommands().empty()) << "the choice is queued";
    HandlePendingEvents();
    ClickAt(XOf(0));
    ASSERT_EQ(recorder.GetCommands().size(), 2u);
    EXPECT_EQ(recorder.GetCommands()[0].id, 6200);
    // Slot 3 on page 2 reports index 2 * 4 + 3 = 11, even though there is no item 11.
    EXPECT_EQ(recorder.GetCommands()[0].integer, 11);
    EXPECT_EQ(recorder.GetCommands()[0].object, m_chooser);
    EXPECT_EQ(recorder.GetCommands()[1].integer, 8);
    EXPECT_EQ(m_chooser->GetSelection(), 8u);
    // The empty slot's index has no data; item 8 still has its own.
    EXPECT_EQ(m_chooser->GetItemData(11), nullptr);
    EXPECT_EQ(m_chooser->GetItemData(8), &m_data[8]);
    // A double click counts as a second click.
    recorder.Clear();
    // Down, up, double click and up again produce two commands: the double click counts as a
    // second press.
    SendClick(m_chooser, wxPoint(XOf(1), 3));
    SendMouseEvent(m_chooser, wxEVT_LEFT_DCLICK, wxPoint(XOf(1), 3));
    SendMouseEvent(m_chooser, wxEVT_LEFT_UP, wxPoint(XOf(1), 3));
    EXPECT_EQ(recorder.GetIds(), (std::vector<int>{6200, 6200}));
    // Beyond the right arrow nothing happens.
    recorder.Clear();
    // The click lands 5 px past the chooser's full width, outside every slot and arrow.
    ClickAt(m_chooser->GetMinSize().x + 5);
    EXPECT_TRUE(recorder.GetCommands().empty());
}

TEST_F(ItemChooserGuiTest, EmptyChooserNeverPagesAndClearReturnsToTheStart)
{
    // With no items there is no next page, so the right arrow stays inactive.
    ClickAt(XOf(4));
    EXPECT_EQ(m_chooser->GetPage(), 0u);
    EXPECT_TRUE(Shows(4, "chooser-right"));
    AddItems(6);
    ClickAt(XOf(4));
    ASSERT_EQ(m_chooser->GetPage(), 1u);
    // Six items make two pages; Clear then resets the page, the selection and the count.
    m_chooser->Clear();
    EXPECT_EQ(m_chooser->GetPage(), 0u);
    EXPECT_EQ(m_chooser->GetSelection(), 0u);
    EXPECT_EQ(m_chooser->GetCount(), 0u);
    const char* empty[] = {"chooser-1", "chooser-2", "chooser-3", "chooser-4"};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(Shows(slot, empty[slot]));
    EXPECT_TRUE(Shows(-1, "chooser-left"));
}

// A filled slot carries its item's label in the style's link colour.
TEST_F(ItemChooserGuiTest, FilledSlotsShowTheirLabelsInTheLinkColour)
{
    AddItems(1);
    const PaintedPicture picture = Painted();
    const int left = WidthOf("chooser-left");
    const wxSize slot = ResourceRegistry::GetBitmap("chooser-1")->GetSize();
    int label = 0;
    for (int y = 0; y < slot.y; ++y) {
        for (int x = left; x < left + slot.x; ++x)
            label += ColoursMatch(picture.At(x, y), FixtureColour("linkText"), 60) ? 1 : 0;
    }
    // The link-text colour is matched with a tolerance of 60, so anti-aliased label pixels count
    // as well.
    EXPECT_GT(label, 20);
    EXPECT_TRUE(picture.HasColourAt(left + 1, 1, FixtureColour("chooser-a1")));
}

namespace {

// The relative luminance of a colour on the sRGB screen, 0 to 1.
double Luminance(const wxColour& colour)
{
    // Linearises one sRGB channel given 0 to 255; the weighted sum of the three channels then runs
    // from 0 for black to 1 for white.
    const auto channel = [](unsigned char value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The ratio runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for black against
    // white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On the demo tenant's own chooser pictures and colours, as the "Tessaline"
// pages and start page show them, a filled slot's label can be read: in
// the middle of the slot, where only the label draws, enough pixels stand
// out from the slot's face by a contrast of at least 3:1.
bool DemoChooserLabelsCanBeRead()
{
    // Switches to the program's own folder, so the style and registry load the real resources;
    // this is why the test runs in a fresh process.
    if (!wxSetWorkingDirectory(BinaryPath("program")))
        return false;
    const GuiStyle style;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Test");
    ItemChooser* chooser = style.CreateItemChooser(frame, 6200);
    chooser->AddItem(wxString::FromUTF8("Grußkarte"), nullptr);
    const PaintedPicture picture(chooser->GetMinSize(),
                                 [chooser](wxDC& dc, const wxRect& rect) { chooser->Draw(dc, rect); });
    // The picture is already painted, so the frame can go; WidthOf and the slot size come from the
    // registry, not from the window.
    frame->Destroy();
    const int left = WidthOf("chooser-left");
    const wxSize slot = ResourceRegistry::GetBitmap("chooser-a1")->GetSize();
    // The face colour is sampled in the middle of the slot, one fifth down, above the label.
    const wxColour face = picture.At(left + slot.x / 2, slot.y / 5);
    int readable = 0;
    // Only the middle of the slot is scanned, from 30 to 70 percent of its height and 20 to 80
    // percent of its width, where only the label draws.
    for (int y = slot.y * 3 / 10; y < slot.y * 7 / 10; ++y) {
        for (int x = left + slot.x / 5; x < left + slot.x * 4 / 5; ++x)
            readable += ContrastRatio(picture.At(x, y), face) >= 3.0 ? 1 : 0;
    }
    std::fprintf(stderr, "%d pixels of the label stand out from the slot's face\n", readable);
    return readable > 20;
}

} // namespace

TEST(ItemChooserDemoGuiTest, LabelsCanBeReadOnTheDemoTenantsSlots)
{
    // Runs in its own process because the check changes the working directory and loads the
    // program's resources.
    EXPECT_IN_FRESH_PROCESS(DemoChooserLabelsCanBeRead());
}
