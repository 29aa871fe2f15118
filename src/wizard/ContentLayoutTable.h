// The content layouts the automatic fill may put on a page, by composition:
// the layouts with a landscape and b portrait picture frames are listed
// under the key a + 65536 × b, in the order they were registered. It also
// keeps the title layout (text frames only) and the smallest and largest
// number of picture frames a registered layout has. The layouts belong to
// the page layout; the table only lists them.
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
    // title layout (a later one replaces an earlier one).
    void Register(const ContentLayout& layout);

    // The layouts of that composition; empty when there are none.
    const Layouts& Find(int landscape, int portrait) const;
    const ContentLayout* GetTitleLayout() const { return m_titleLayout; }
    // The fewest and most picture frames of a listed layout: 1000 and 0
    // while none is listed.
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }

    // A frame wider than high is a landscape frame.
    static bool IsLandscapeFrame(int width, int height) { return width > height; }

private:
    static long Key(int landscape, int portrait) { return landscape + 65536L * portrait; }

    std::map<long, Layouts> m_layouts;
    const ContentLayout* m_titleLayout = nullptr;
    int m_min = 1000;
    int m_max = 0;
};
