/*
 * Turns, scales and offsets points. SetAngle keeps sine and cosine ready, so Apply and
 * ApplyInverse only multiply and round.
 */
#include "render/ImageTransformation.h"

#include "foundation/Numbers.h"

#include <cmath>

void ImageTransformation::SetAngle(int degrees)
{
    // The C++ remainder keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    m_angle = degrees % 360;
    if (m_angle < 0)
        m_angle += 360;
    const double radians = DegreesToRadians(m_angle);
    m_sine = std::sin(radians);
    m_cosine = std::cos(radians);
}

void ImageTransformation::SetScale(double x, double y)
{
    m_scaleX = x;
    m_scaleY = y;
}

wxPoint ImageTransformation::Apply(const wxPoint& p) const
{
    const double dx = p.x - m_centre.x;
    const double dy = p.y - m_centre.y;
    // The scale applies after the centre is added back, so the centre is scaled too. At 90 degrees
    // a point one right of the centre goes to one above it, since y grows downwards.
    const long x = std::lround((m_centre.x + (m_sine * dy + m_cosine * dx)) * m_scaleX) + m_offset.x;
    const long y = std::lround((m_cosine * dy - m_sine * dx + m_centre.y) * m_scaleY) + m_offset.y;
    return wxPoint(x, y);
}

wxPoint ImageTransformation::ApplyInverse(const wxPoint& p) const
{
    // Undoes the offset and scale first, then turns back with the transposed sine and cosine.
    const double e = (p.x - m_offset.x) / m_scaleX - m_centre.x;
    const double f = (p.y - m_offset.y) / m_scaleY - m_centre.y;
    return wxPoint(m_centre.x + std::lround(e * m_cosine - m_sine * f),
                   m_centre.y + std::lround(e * m_sine + f * m_cosine));
}
