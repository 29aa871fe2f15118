/*
 * Chains cubic curves into one outline, telling only the first curve to start it.
 */
#include "render/AGGPolygonShape.h"

#include "render/CubicCurve.h"

wxIMPLEMENT_ABSTRACT_CLASS(AGGPolygonShape, Shape);

void AGGPolygonShape::EmitCurves(VertexSink& sink, std::initializer_list<CubicCurve> curves)
{
    bool first = true;
    for (const CubicCurve& curve : curves) {
        curve.EmitOutline(sink, first);
        first = false;
    }
}
