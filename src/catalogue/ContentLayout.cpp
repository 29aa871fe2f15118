/*
 * Holds the frame sets of a layout and grows the union mask as each set is added.
 */
#include "catalogue/ContentLayout.h"

void ContentLayout::AddFrameSet(FrameSet* frameSet)
{
    // frameSet must not be null, because its mask is read next; the list owns it from here.
    m_frameSets.emplace_back(frameSet);
    AddToMask(frameSet->GetMask());
}

FrameSet* ContentLayout::FindFrameSet(int requested) const
{
    // Sets are tried in the order they were added, and the first that allows the request wins.
    for (const std::unique_ptr<FrameSet>& frameSet : m_frameSets) {
        if (frameSet->Allows(requested))
            return frameSet.get();
    }
    return nullptr;
}

bool ContentLayout::IsValid() const
{
    if (m_frameSets.empty())
        return false;
    const FrameList& first = m_frameSets.front()->GetFrames();
    for (const std::unique_ptr<FrameSet>& frameSet : m_frameSets) {
        const FrameList& frames = frameSet->GetFrames();
        if (frames.size() != first.size())
            return false;
        for (size_t i = 0; i < frames.size(); ++i) {
            // Frame types are compared position by position; for example, picture, text against
            // text, picture fails.
            if (frames[i]->type != first[i]->type)
                return false;
        }
    }
    return true;
}
