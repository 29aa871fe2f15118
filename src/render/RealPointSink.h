// Collects an outline as real points for the anti-aliased drawing.
#pragma once

#include "render/VertexSink.h"

class RealPointList;

class RealPointSink : public VertexSink
{
public:
    explicit RealPointSink(RealPointList* points) : m_points(points) {}
    void AddVertex(unsigned command, double x, double y) override;

private:
    RealPointList* m_points;
};
