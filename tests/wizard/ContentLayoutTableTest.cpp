// The automatic fill's table of content layouts by their landscape and
// portrait picture frames.
#include "wizard/ContentLayoutTable.h"

#include "catalogue/ContentLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Frames of the given sizes (text frames where text is set), for the page
// positions of mask; no frame set at all for an empty list.
std::unique_ptr<ContentLayout> Layout(const char* name, std::vector<wxSize> pictures, int texts = 0,
                                      int mask = PageRange::All)
{
    auto layout = std::make_unique<ContentLayout>(name);
    if (pictures.empty() && texts == 0)
        return layout;
    auto* set = new FrameSet(mask);
    for (const wxSize& size : pictures)
        set->AddFrame(new Frame(FrameType::Image, wxPoint(0, 0), size, 0));
    for (int i = 0; i < texts; ++i)
        set->AddFrame(new Frame(FrameType::Text, wxPoint(0, 0), wxSize(500, 100), 0));
    layout->AddFrameSet(set);
    return layout;
}

TEST(ContentLayoutTableTest, ListsLayoutsByTheirFrames)
{
    const auto wide = Layout("wide", {{900, 600}});
    const auto square = Layout("square", {{600, 600}});
    const auto mixed = Layout("mixed", {{900, 600}, {600, 900}, {900, 600}}, 1);
    const auto mixedToo = Layout("mixedToo", {{600, 900}, {900, 600}, {901, 900}}, 0, PageRange::Left);
    const auto title = Layout("title", {}, 2);
    const auto laterTitle = Layout("laterTitle", {}, 1);
    const auto empty = Layout("empty", {});
    ContentLayoutTable table;
    for (const auto* layout : {&wide, &square, &mixed, &title, &mixedToo, &laterTitle, &empty})
        table.Register(**layout);

    EXPECT_EQ(table.Find(1, 0), ContentLayoutTable::Layouts{wide.get()});
    // A square frame is a portrait frame.
    EXPECT_EQ(table.Find(0, 1), ContentLayoutTable::Layouts{square.get()});
    EXPECT_EQ(table.Find(2, 1), (ContentLayoutTable::Layouts{mixed.get(), mixedToo.get()}));
    EXPECT_TRUE(table.Find(1, 2).empty());
    EXPECT_TRUE(table.Find(0, 0).empty());
    EXPECT_EQ(table.GetTitleLayout(), laterTitle.get());
    EXPECT_EQ(table.GetMin(), 1);
    EXPECT_EQ(table.GetMax(), 3);

    table.Clear();
    EXPECT_TRUE(table.Find(1, 0).empty());
    EXPECT_EQ(table.GetTitleLayout(), nullptr);
    EXPECT_EQ(table.GetMin(), 1000);
    EXPECT_EQ(table.GetMax(), 0);
}

} // namespace
