/*
 * Checks how the flow sizer places items and what minimum size it reports. Each parameterised case
 * builds a sizer from its items with MakeSizer, lays it out in its area with SetDimension, then
 * compares every shown item's border-inclusive rectangle, taken through WithBorder, and the
 * CalcMin result that follows. Two plain tests add the edge cases: an empty sizer, and a minimum
 * size that depends on the width of the layout before it.
 */
#include "controls/FlowSizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// One spacer to add: shown false hides it after adding, and a nonzero border is put on all four
// sides.
struct Item
{
    wxSize size;
    bool shown = true;
    int border = 0;
};

struct FlowCase
{
    const char* name;
    int horizontalGap;
    int verticalGap;
    int flags;
    std::vector<Item> items;
    // Passed to SetDimension, so its position offsets every placed rectangle, as the cases
    // starting at (10, 20) show.
    wxRect area;
    // The rectangle each shown item gets (border included), in order.
    std::vector<wxRect> placed;
    // The minimum size at the next layout: the block at the area's width.
    wxSize block;
};

const wxSize k100x30(100, 30);

std::unique_ptr<FlowSizer> MakeSizer(const FlowCase& flow)
{
    auto sizer = std::make_unique<FlowSizer>(flow.horizontalGap, flow.verticalGap, flow.flags);
    for (const Item& item : flow.items) {
        // Every item asks for proportion 1 and wxEXPAND, so ItemsAreNeverStretched proves the flow
        // sizer keeps each item at its own size; wxALL is set only when there is a border.
        wxSizerItem* added = sizer->Add(item.size.x, item.size.y, 1, wxEXPAND | (item.border ? wxALL : 0),
                                        item.border);
        added->Show(item.shown);
    }
    return sizer;
}

// Spacer rectangles exclude the border; these add it back.
wxRect WithBorder(wxSizerItem* item)
{
    // For a 20x10 spacer with border 5 this gives 30x20, the size BorderCountsAsSize expects.
    return item->GetRect().Inflate(item->GetBorder());
}

class FlowSizerLayout : public testing::TestWithParam<FlowCase>
{
};

TEST_P(FlowSizerLayout, PlacesRowsAndBlock)
{
    const FlowCase& flow = GetParam();
    std::unique_ptr<FlowSizer> sizer = MakeSizer(flow);
    sizer->SetDimension(flow.area.GetPosition(), flow.area.GetSize());
    std::vector<wxRect> placed;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown())
            placed.push_back(WithBorder(item));
    }
    EXPECT_EQ(placed, flow.placed);
    // Asked after the layout, so the expected block is measured at the area's width.
    EXPECT_EQ(sizer->CalcMin(), flow.block);
}

// Worked example for the first case: 100 + 8 + 100 = 208 fits in 250, while a third item would
// need 316, so it wraps to y = 30 + 8 = 38 and the block is 208x68. In BlockCentredRowsLeftAligned
// that block is centred as (300 - 208) / 2 = 46 and (100 - 68) / 2 = 16. In RightWinsOverCentre
// the row of 50 + 4 + 40 = 94 starts at 10 + 200 - 94 = 116 and at y = 20 + 100 - 20 = 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowSizerLayout,
    testing::Values(
        FlowCase{"TwoShareARowTheThirdWraps", 8, 8, 0, {{k100x30}, {k100x30}, {k100x30}}, {0, 0, 250, 100},
                 {{0, 0, 100, 30}, {108, 0, 100, 30}, {0, 38, 100, 30}}, {208, 68}},
        FlowCase{"ExactFitStaysInTheRow", 8, 8, 0, {{k100x30}, {{142, 20}}}, {0, 0, 250, 100},
                 {{0, 0, 100, 30}, {108, 0, 142, 20}}, {250, 30}},
        FlowCase{"OnePixelMoreWraps", 8, 8, 0, {{k100x30}, {{143, 20}}}, {0, 0, 250, 100},
                 {{0, 0, 100, 30}, {0, 38, 143, 20}}, {143, 58}},
        FlowCase{"TooWideItemStandsAloneAndSticksOut", 4, 6, 0, {{{300, 10}}, {k100x30}}, {0, 0, 250, 100},
                 {{0, 0, 300, 10}, {0, 16, 100, 30}}, {300, 46}},
        FlowCase{"BlockCentredRowsLeftAligned", 8, 8, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL,
                 {{k100x30}, {k100x30}, {k100x30}}, {0, 0, 300, 100},
                 {{46, 16, 100, 30}, {154, 16, 100, 30}, {46, 54, 100, 30}}, {208, 68}},
        FlowCase{"RightWinsOverCentreBottomOverCentre", 4, 4,
                 wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL,
                 {{{50, 20}}, {{40, 10}}}, {10, 20, 200, 100}, {{116, 100, 50, 20}, {170, 100, 40, 10}}, {94, 20}},
        FlowCase{"CentredVerticallyFromTheSizersOrigin", 4, 4, wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL,
                 {{{50, 20}}}, {10, 20, 200, 100}, {{160, 60, 50, 20}}, {50, 20}},
        FlowCase{"HiddenItemTakesNoPlaceAndNoGap", 8, 8, 0,
                 {{k100x30}, {{500, 500}, false}, {k100x30}}, {0, 0, 250, 100},
                 {{0, 0, 100, 30}, {108, 0, 100, 30}}, {208, 30}},
        FlowCase{"BorderCountsAsSize", 0, 0, 0, {{{20, 10}, true, 5}, {{20, 10}, true, 5}}, {0, 0, 60, 100},
                 {{0, 0, 30, 20}, {30, 0, 30, 20}}, {60, 20}},
        FlowCase{"ItemsAreNeverStretched", 0, 0, 0, {{{20, 10}}, {{20, 40}}}, {0, 0, 300, 300},
                 {{0, 0, 20, 10}, {20, 0, 20, 40}}, {40, 40}}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(FlowSizerTest, EmptySizerNeedsNothing)
{
    FlowSizer sizer(8, 8, 0);
    // With no items the minimum is zero both before and after a layout.
    EXPECT_EQ(sizer.CalcMin(), wxSize(0, 0));
    sizer.SetDimension(wxPoint(0, 0), wxSize(100, 100));
    EXPECT_EQ(sizer.CalcMin(), wxSize(0, 0));
}

// Before its first layout the sizer is 0 wide, so its first minimum size
// stacks every item; the layout at width 300 then gives two rows.
TEST(FlowSizerTest, MinimumSizeFollowsThePreviousLayout)
{
    FlowSizer sizer(8, 8, 0);
    for (int i = 0; i < 3; ++i)
        sizer.Add(100, 30);
    // With no width yet, each item takes its own row: 3 * 30 + 2 * 8 = 106.
    EXPECT_EQ(sizer.GetMinSize(), wxSize(100, 106));
    sizer.SetDimension(wxPoint(0, 0), wxSize(300, 200));
    // At width 300, two items fit (208) and the third wraps below: 30 + 8 + 30 = 68.
    EXPECT_EQ(sizer.CalcMin(), wxSize(208, 68));
    sizer.SetDimension(wxPoint(0, 0), wxSize(400, 200));
    // At width 400, all three fit in one row: 3 * 100 + 2 * 8 = 316.
    EXPECT_EQ(sizer.CalcMin(), wxSize(316, 30));
}
}
