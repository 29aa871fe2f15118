/*
 * Appends each vertex as a newly allocated rounded point and ignores the command.
 */
#include "render/PointSink.h"

#include "render/PointList.h"

#include <cmath>

void PointSink::AddVertex(unsigned, double x, double y)
{
    m_points->Append(new wxPoint(std::lround(x), std::lround(y)));
}
