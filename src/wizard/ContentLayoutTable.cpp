/*
 * Indexes content layouts by how many landscape and portrait image frames frame set 0 holds,
 * keeping only layouts that also serve a left or right page. A layout of text frames only becomes
 * the title layout, and the last one registered wins. m_min and m_max track the smallest and
 * largest image frame totals. Find looks up exact counts; FindNearest picks layouts with a given
 * total that leave the fewest wanted frames uncovered.
 */
#include "wizard/ContentLayoutTable.h"

#include "catalogue/ContentLayout.h"

#include <algorithm>
#include <climits>

namespace {

// Whether an inner page, left or right, may take the layout.
bool ServesInnerPages(const ContentLayout& layout)
{
    return layout.FindFrameSet(PageRange::Left) || layout.FindFrameSet(PageRange::Right);
}

} // namespace

void ContentLayoutTable::Clear()
{
    m_layouts.clear();
    m_titleLayout = nullptr;
    // m_min starts high so the first registration lowers it; an empty table keeps m_min above
    // m_max.
    m_min = 1000;
    m_max = 0;
}

void ContentLayoutTable::Register(const ContentLayout& layout)
{
    const FrameSet* frames = layout.FindFrameSet(0);
    if (!frames)
        return;
    int texts = 0;
    int landscape = 0;
    int portrait = 0;
    for (const auto& frame : frames->GetFrames()) {
        // Any frame that is not an image counts as text.
        if (frame->type != FrameType::Image)
            ++texts;
        else if (IsLandscapeFrame(frame->size.x, frame->size.y))
            ++landscape;
        else
            ++portrait;
    }
    if (landscape + portrait == 0) {
        if (texts > 0)
            m_titleLayout = &layout;
        return;
    }
    if (!ServesInnerPages(layout))
        return;
    m_min = std::min(m_min, landscape + portrait);
    m_max = std::max(m_max, landscape + portrait);
    m_layouts[Key(landscape, portrait)].push_back(&layout);
}

const ContentLayoutTable::Layouts& ContentLayoutTable::Find(int landscape, int portrait) const
{
    // An empty static list is returned by reference, so a miss still yields a reference that stays
    // valid.
    static const Layouts kNone;
    const auto found = m_layouts.find(Key(landscape, portrait));
    return found == m_layouts.end() ? kNone : found->second;
}

// For 2 landscape and 1 portrait with frames 3, key (2, 1) crosses 0, while (1, 2) and (3, 0)
// cross 1 each. Only the layouts with the fewest crossings that have a frame set for range are
// kept, ties joined in key order. crossing is 0 when none is found.
ContentLayoutTable::Layouts ContentLayoutTable::FindNearest(int frames, int landscape, int portrait, int range,
                                                           int* crossing) const
{
    Layouts nearest;
    int fewest = INT_MAX;
    for (const auto& [key, layouts] : m_layouts) {
        const int landscapeFrames = static_cast<int>(key % kPortraitStep);
        const int portraitFrames = static_cast<int>(key / kPortraitStep);
        if (landscapeFrames + portraitFrames != frames)
            continue;
        const int crossed = std::max(0, landscape - landscapeFrames) + std::max(0, portrait - portraitFrames);
        if (crossed > fewest)
            continue;
        Layouts serving;
        for (const ContentLayout* layout : layouts)
            if (layout->FindFrameSet(range))
                serving.push_back(layout);
        if (serving.empty())
            continue;
        if (crossed < fewest)
            nearest.clear();
        fewest = crossed;
        nearest.insert(nearest.end(), serving.begin(), serving.end());
    }
    *crossing = nearest.empty() ? 0 : fewest;
    return nearest;
}
