// The content layouts the automatic fill may put on an inner page, by
// composition: the layouts with a landscape and b portrait picture frames
// are listed under the key a + 65536 × b, in the order they were registered.
// It also keeps the title layout (text frames only) and the smallest and
// largest number of picture frames a registered layout has. The layouts
// belong to the page layout; the table only lists them.
#pragma once

#include <map>
#include <vector>

class ContentLayout;

class ContentLayoutTable
{
public:
    using Layouts = std::vector<const ContentLayout*>;

    // No layouts, no title layout, min 1000 and max 0.
    ContentLayoutTable() { Clear(); }

    void Clear();
    // Lists the layout by the frames of its first frame set; a layout
    // without a frame set is skipped, one with text frames only becomes the
    // title layout (a later one replaces an earlier one), and one with
    // picture frames for cover pages only is skipped: no inner page takes it.
    void Register(const ContentLayout& layout);

    // The layouts of that composition; empty when there are none.
    const Layouts& Find(int landscape, int portrait) const;
    // The layouts of that many picture frames with a frame set for the page
    // range that suit the pictures best (landscape + portrait of them, at
    // most frames): those that put the fewest pictures into a frame of the
    // other orientation, which *crossing counts; 0 when each picture finds a
    // frame of its own orientation. Empty when no such layout serves range.
    Layouts FindNearest(int frames, int landscape, int portrait, int range, int* crossing) const;
    const ContentLayout* GetTitleLayout() const { return m_titleLayout; }
    // The fewest and most picture frames of a listed layout: 1000 and 0
    // while none is listed.
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }

    // A frame wider than high is a landscape frame.
    static bool IsLandscapeFrame(int width, int height) { return width > height; }

private:
    static constexpr long kPortraitStep = 65536;
    static long Key(int landscape, int portrait) { return landscape + kPortraitStep * portrait; }

    std::map<long, Layouts> m_layouts;
    const ContentLayout* m_titleLayout = nullptr;
    int m_min = 1000;
    int m_max = 0;
};
