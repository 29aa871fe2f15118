#include "wizard/ContentLayoutTable.h"

#include "catalogue/ContentLayout.h"

#include <algorithm>

void ContentLayoutTable::Clear()
{
    m_layouts.clear();
    m_titleLayout = nullptr;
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
    m_min = std::min(m_min, landscape + portrait);
    m_max = std::max(m_max, landscape + portrait);
    m_layouts[Key(landscape, portrait)].push_back(&layout);
}

const ContentLayoutTable::Layouts& ContentLayoutTable::Find(int landscape, int portrait) const
{
    static const Layouts kNone;
    const auto found = m_layouts.find(Key(landscape, portrait));
    return found == m_layouts.end() ? kNone : found->second;
}
