// The most pixels a picture of the program may have, whether decoded from a
// file or scaled to the size it is drawn at: anything larger would take
// gigabytes and is refused rather than attempted.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>

constexpr uint64_t kMaxPicturePixels = uint64_t(1) << 28;

// Whether a picture of this size stays within the limit; a size without
// area does.
inline bool IsWithinPictureLimit(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return true;
    return uint64_t(size.x) * uint64_t(size.y) <= kMaxPicturePixels;
}
