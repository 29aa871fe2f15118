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

// A layout of picture frames for cover pages only (the demo's title page)
// is no choice for an inner page: it is not listed and leaves min and max
// alone; one with a frame set for left pages only is listed.
TEST(ContentLayoutTableTest, LayoutsForCoverPagesOnlyAreNotListed)
{
    const auto cover = Layout("cover", {{600, 900}, {600, 900}, {600, 900}}, 1, PageRange::Cover);
    const auto leftOnly = Layout("leftOnly", {{600, 900}}, 0, PageRange::ContentLeft);
    ContentLayoutTable table;
    table.Register(*cover);
    table.Register(*leftOnly);
    EXPECT_TRUE(table.Find(0, 3).empty());
    EXPECT_EQ(table.Find(0, 1), ContentLayoutTable::Layouts{leftOnly.get()});
    EXPECT_EQ(table.GetMin(), 1);
    EXPECT_EQ(table.GetMax(), 1);
    EXPECT_EQ(table.GetTitleLayout(), nullptr);
}

// The layouts of as many frames as the pictures ask that suit them best:
// the exact composition when one serves the page, else those that put the
// fewest pictures into a frame of the other orientation; frames beyond the
// pictures may take either. Layouts without a frame set for the page's
// range never count.
TEST(ContentLayoutTableTest, NearestLayoutsCrossTheFewestPictures)
{
    const auto qq = Layout("qq", {{900, 600}, {900, 600}});
    const auto qh = Layout("qh", {{900, 600}, {600, 900}});
    const auto hhLeft = Layout("hhLeft", {{600, 900}, {600, 900}}, 0, PageRange::ContentLeft);
    const auto qqq = Layout("qqq", {{900, 600}, {900, 600}, {900, 600}});
    const auto hhh = Layout("hhh", {{600, 900}, {600, 900}, {600, 900}});
    ContentLayoutTable table;
    for (const auto* layout : {&qq, &qh, &hhLeft, &qqq, &hhh})
        table.Register(**layout);
    using L = ContentLayoutTable::Layouts;
    const struct {
        int frames, landscape, portrait, range;
        L layouts;
        int crossing;
    } cases[] = {
        {2, 2, 0, PageRange::Left, {qq.get()}, 0},
        {2, 1, 1, PageRange::Right, {qh.get()}, 0},
        {2, 0, 2, PageRange::Left, {hhLeft.get()}, 0},
        // On a right page two portrait pictures find no layout of their own.
        {2, 0, 2, PageRange::Right, {qh.get()}, 1},
        {3, 2, 1, PageRange::Left, {qqq.get()}, 1},
        {3, 1, 2, PageRange::Left, {hhh.get()}, 1},
        // One picture left for three frames: either layout takes it.
        {3, 1, 0, PageRange::Left, {qqq.get()}, 0},
        {3, 0, 1, PageRange::Left, {hhh.get()}, 0},
        {1, 1, 0, PageRange::Left, {}, 0},
        {4, 4, 0, PageRange::Left, {}, 0},
    };
    for (const auto& c : cases) {
        int crossing = -1;
        EXPECT_EQ(table.FindNearest(c.frames, c.landscape, c.portrait, c.range, &crossing), c.layouts)
            << c.frames << " frames for " << c.landscape << " + " << c.portrait << " on " << c.range;
        EXPECT_EQ(crossing, c.crossing) << c.frames << " frames for " << c.landscape << " + " << c.portrait;
    }
}

} // namespace
