// The rectangle with rounded corners (radius a sixth of the shorter side).
#pragma once

#include "render/AGGPolygonShape.h"

class RectangleShape : public AGGPolygonShape
{
public:
    RectangleShape() : AGGPolygonShape("Runde Ecken") {}
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

    wxDECLARE_ABSTRACT_CLASS(RectangleShape);
};
