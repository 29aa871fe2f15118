/*
 * Widens the four sides with min and max; a rectangle counts up to its far edge, x + width.
 */
#include "render/BoundingBox.h"

#include <algorithm>

void BoundingBox::AddPoint(const wxPoint& p)
{
    m_x1 = std::min(m_x1, p.x);
    m_x2 = std::max(m_x2, p.x);
    m_y1 = std::min(m_y1, p.y);
    m_y2 = std::max(m_y2, p.y);
}

void BoundingBox::AddRect(const wxRect& r)
{
    m_x1 = std::min(m_x1, r.x);
    // For example, after AddRect of (0, 0, 10, 5) alone, GetRect gives width 10 and height 5.
    m_x2 = std::max(m_x2, r.x + r.width);
    m_y1 = std::min(m_y1, r.y);
    m_y2 = std::max(m_y2, r.y + r.height);
}

wxRect BoundingBox::GetRect() const
{
    return wxRect(m_x1, m_y1, m_x2 - m_x1, m_y2 - m_y1);
}
