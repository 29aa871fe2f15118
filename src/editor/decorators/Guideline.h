// A snapping guide of the editing view: a value within tolerance of position
// snaps to it, and the guide's line is drawn at line (both in layout units;
// the line relative to the reference area, -1 for a guide that is never
// drawn). The element is the box the guide belongs to, if any; not owned.
#pragma once

#include <memory>
#include <vector>

class Element;

struct Guideline {
    int position = 0;
    int tolerance = 0;
    int line = 0;
    Element* element = nullptr;

    // Whether value lies within the tolerance of the position.
    bool Matches(int value) const;
};

// The guides for one axis, in the order they were added; owns them.
using GuidelineList = std::vector<std::unique_ptr<Guideline>>;
