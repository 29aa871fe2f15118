// An integer rectangle grown over points and rectangles. A point adds no
// width: a box of single points spans exactly their spread.
#pragma once

#include <wx/gdicmn.h>

class BoundingBox
{
public:
    // The empty box; the first point or rectangle added sets all four sides.
    BoundingBox() = default;

    void AddPoint(const wxPoint& p);
    void AddRect(const wxRect& r);
    wxRect GetRect() const;

private:
    static constexpr int kEmpty = 1 << 28;

    int m_x1 = kEmpty;
    int m_y1 = kEmpty;
    int m_x2 = -kEmpty;
    int m_y2 = -kEmpty;
};
