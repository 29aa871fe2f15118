// The ellipse inscribed in the rectangle, from four cubic curves.
#pragma once

#include "render/AGGPolygonShape.h"

class EllipseShape : public AGGPolygonShape
{
public:
    EllipseShape() : AGGPolygonShape("Ellipse") {}
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

    wxDECLARE_ABSTRACT_CLASS(EllipseShape);
};
