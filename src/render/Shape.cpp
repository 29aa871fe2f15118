/*
 * Gives shapes empty default bodies for masking and drawing, and collects outlines. CreateOutline
 * and CreateRealOutline each make a list that deletes its points along with itself, wrap it in the
 * matching sink and let EmitOutline fill it. The filled list is handed to the caller.
 */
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

namespace {

// A new owning list of type List filled with the shape's outline by a Sink.
template <class List, class Sink>
List* CollectOutline(const Shape& shape, const wxRect& rect)
{
    List* points = new List;
    points->DeleteContents(true);
    Sink sink(points);
    shape.EmitOutline(sink, rect);
    return points;
}

}

PointList* Shape::CreateOutline(const wxRect& rect) const
{
    return CollectOutline<PointList, PointSink>(*this, rect);
}

RealPointList* Shape::CreateRealOutline(const wxRect& rect) const
{
    return CollectOutline<RealPointList, RealPointSink>(*this, rect);
}
