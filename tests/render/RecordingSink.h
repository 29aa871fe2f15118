// A vertex sink that keeps everything it is sent, for outline tests.
#pragma once

#include "render/VertexSink.h"

#include <vector>

struct RecordedVertex {
    unsigned command;
    double x, y;
};

class RecordingSink : public VertexSink
{
public:
    void AddVertex(unsigned command, double x, double y) override { vertices.push_back({command, x, y}); }

    // How often the exact point was sent.
    int Count(double x, double y) const
    {
        int count = 0;
        for (const RecordedVertex& v : vertices)
            count += v.x == x && v.y == y;
        return count;
    }
    bool Passes(double x, double y) const { return Count(x, y) > 0; }

    std::vector<RecordedVertex> vertices;
};
