// The frames of one content layout for the page positions of its mask, or
// the frames of a spine, in document order. The set owns its frames.
#pragma once

#include "catalogue/Frame.h"
#include "catalogue/RangeRestricted.h"

#include <memory>
#include <vector>

using FrameList = std::vector<std::unique_ptr<Frame>>;

class FrameSet : public RangeRestricted
{
public:
    explicit FrameSet(int mask) : RangeRestricted(mask) {}

    // Appends the frame and takes it over.
    void AddFrame(Frame* frame) { m_frames.emplace_back(frame); }
    const FrameList& GetFrames() const { return m_frames; }

private:
    FrameList m_frames;
};
