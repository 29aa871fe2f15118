// One picture or text frame of a content layout or a spine, in layout units
// relative to its page; the angle in whole degrees.
#pragma once

#include "catalogue/LayoutKeywords.h"

#include <wx/gdicmn.h>

struct Frame {
    Frame(FrameType frameType, const wxPoint& framePosition, const wxSize& frameSize, int frameAngle)
        : type(frameType), position(framePosition), size(frameSize), angle(frameAngle)
    {
    }

    FrameType type;
    wxPoint position;
    wxSize size;
    int angle;
};
