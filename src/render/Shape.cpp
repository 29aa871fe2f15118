#include "render/Shape.h"

#include "render/PointList.h"
#include "render/PointSink.h"
#include "render/RealPointList.h"
#include "render/RealPointSink.h"

wxIMPLEMENT_ABSTRACT_CLASS(Shape, NamedObject);

void Shape::ApplyMask(wxImage&, const wxRect&) const
{
}

void Shape::Draw(wxImage&, const wxRect&, const wxColour&, unsigned char, double, const agg::trans_affine&) const
{
}

void Shape::DrawColoured(wxImage&, const wxRect&, const wxColour&, unsigned char, double,
                         const agg::trans_affine&) const
{
}

PointList* Shape::CreateOutline(const wxRect& rect) const
{
    PointList* points = new PointList;
    points->DeleteContents(true);
    PointSink sink(points);
    EmitOutline(sink, rect);
    return points;
}

RealPointList* Shape::CreateRealOutline(const wxRect& rect) const
{
    RealPointList* points = new RealPointList;
    points->DeleteContents(true);
    RealPointSink sink(points);
    EmitOutline(sink, rect);
    return points;
}
