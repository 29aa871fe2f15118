// A five-pointed star, first point at the top centre, inner radius half the outer.
#pragma once

#include "render/AGGPolygonShape.h"

class StarShape : public AGGPolygonShape
{
public:
    StarShape() : AGGPolygonShape("Stern") {}
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

    wxDECLARE_ABSTRACT_CLASS(StarShape);
};
