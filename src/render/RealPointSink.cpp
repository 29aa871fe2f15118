/*
 * Appends each vertex unrounded as a new real point and ignores the command.
 */
#include "render/RealPointSink.h"

#include "render/RealPointList.h"

void RealPointSink::AddVertex(unsigned, double x, double y)
{
    m_points->Append(new wxRealPoint(x, y));
}
