// Base of the built-in polygon shapes: they only give their outline, which
// callers use as a polygon to clip, mask and stroke.
#pragma once

#include "render/Shape.h"

#include <initializer_list>

class CubicCurve;

class AGGPolygonShape : public Shape
{
public:
    using Shape::Shape;

    bool CanDrawWithAGG() const override { return false; }
    bool MasksWithOwnOutline() const override { return true; }
    bool IsColored() const override { return false; }
    bool IsOnTop() const override { return false; }

protected:
    // Sends a closed run of curves: the first starts the outline, each later
    // one continues it from its own start point.
    static void EmitCurves(VertexSink& sink, std::initializer_list<CubicCurve> curves);

    wxDECLARE_ABSTRACT_CLASS(AGGPolygonShape);
};
