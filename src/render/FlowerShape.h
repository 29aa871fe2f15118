// A flower of six round petals, from six cubic curves.
#pragma once

#include "render/AGGPolygonShape.h"

class FlowerShape : public AGGPolygonShape
{
public:
    FlowerShape() : AGGPolygonShape("Blume") {}
    void EmitOutline(VertexSink& sink, const wxRect& rect) const override;

    wxDECLARE_ABSTRACT_CLASS(FlowerShape);
};
