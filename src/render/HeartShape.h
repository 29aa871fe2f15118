// A heart with its tip at the bottom centre, from four cubic curves.
#pragma once

#include "render/AGGPolygonShape.h"

class HeartShape : public AGGPolygonShape
{
public:
    HeartShape() : AGGPolygonShape("Herz") {}
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

    wxDECLARE_ABSTRACT_CLASS(HeartShape);
};
