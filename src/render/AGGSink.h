// A vertex sink that feeds a shape's outline into an AGG path (in practice an
// agg::vcgen_vertex_sequence): a move-to replaces the path's last vertex when
// there is one, line-tos add vertices, and any other command sets the path's
// flags (an end-of-polygon with the close flag closes the figure).
#pragma once

#include "render/VertexSink.h"

template <class Path>
class AGGSink : public VertexSink
{
public:
    explicit AGGSink(Path* target) : m_target(target) {}

    void AddVertex(unsigned command, double x, double y) override { m_target->add_vertex(x, y, command); }

private:
    Path* m_target;
};
