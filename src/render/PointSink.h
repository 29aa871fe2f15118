// Collects an outline as integer points, each coordinate rounded half away
// from zero, for the toolkit's polygon drawing.
#pragma once

#include "render/VertexSink.h"

class PointList;

class PointSink : public VertexSink
{
public:
    explicit PointSink(PointList* points) : m_points(points) {}
    void AddVertex(unsigned command, double x, double y) override;

private:
    PointList* m_points;
};
