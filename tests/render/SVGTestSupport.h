// Helpers for the SVG reader and renderer tests: loading from text, listing
// stored vertices and drawing into plain buffers.
#pragma once

#include "render/AGGPathRenderer.h"
#include "render/LoadSVG.h"

#include <memory>
#include <string>
#include <vector>

struct StoredVertex {
    unsigned command;
    double x, y;
};

inline std::unique_ptr<AGGPathRenderer> Load(const std::string& svg)
{
    return std::unique_ptr<AGGPathRenderer>(LoadSVG(svg.data(), static_cast<int>(svg.size())));
}

// A document with one path of the given path data.
inline std::unique_ptr<AGGPathRenderer> LoadPath(const std::string& data)
{
    return Load("<svg><path d=\"" + data + "\"/></svg>");
}

// Every stored entry but the stop commands between paths.
inline std::vector<StoredVertex> Vertices(const AGGPathRenderer& graphic)
{
    std::vector<StoredVertex> result;
    const agg::path_storage& storage = graphic.GetStorage();
    for (unsigned i = 0; i < storage.total_vertices(); ++i) {
        StoredVertex v{};
        v.command = storage.vertex(i, &v.x, &v.y);
        if (!agg::is_stop(v.command))
            result.push_back(v);
    }
    return result;
}

// A buffer of width × height pixels with the given number of channels.
struct Canvas {
    Canvas(int width, int height, int channels, unsigned char fill)
        : width(width), height(height), channels(channels), pixels(width * height * channels, fill)
    {
    }
    unsigned char At(int x, int y, int channel = 0) const { return pixels[(y * width + x) * channels + channel]; }

    int width, height, channels;
    std::vector<unsigned char> pixels;
};
