// Receives an outline one vertex at a time. Commands are AGG's path commands:
// 1 move_to for the start, 2 line_to for every further vertex; no close
// command is sent, every outline is a closed polygon.
#pragma once

class VertexSink
{
public:
    virtual ~VertexSink() = default;
    virtual void AddVertex(unsigned command, double x, double y) = 0;
};
