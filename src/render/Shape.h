// A named drawing object that a picture can be cut to: it knows its outline
// for any rectangle, how to mask a picture with it and how to draw itself.
// Polygon shapes only give their outline and leave masking and drawing to the
// caller (CanDrawWithAGG false); SVG shapes mask and draw themselves.
#pragma once

#include "foundation/NamedObject.h"

#include <agg_trans_affine.h>

#include <wx/colour.h>
#include <wx/gdicmn.h>

class PointList;
class RealPointList;
class VertexSink;
class wxImage;

class Shape : public NamedObject
{
public:
    explicit Shape(const wxString& name) : NamedObject(name) {}

    // True: the shape masks (ApplyMask) and draws (Draw, DrawColoured) itself.
    // False: callers use its outline as a polygon.
    virtual bool CanDrawWithAGG() const = 0;
    virtual bool MasksWithOwnOutline() const = 0;
    // A frame shape drawn in its own colours.
    virtual bool IsColored() const = 0;
    // The shape's drawing lies over the picture (drawn after it).
    virtual bool IsOnTop() const = 0;

    // Masks the picture with the shape's coverage for rect through its alpha
    // channel; an alpha channel the picture already has is multiplied by it.
    virtual void ApplyMask(wxImage& image, const wxRect& rect) const;
    // Draws the shape for rect into a 24-bit picture with the engine's pen
    // colour, opacity 0..255, pen width in device pixels and matrix.
    virtual void Draw(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                      double penWidth, const agg::trans_affine& matrix) const;
    // Draws the shape's outline in the pen colour.
    virtual void DrawColoured(wxImage& image, const wxRect& rect, const wxColour& penColour, unsigned char alpha,
                              double penWidth, const agg::trans_affine& matrix) const;
    virtual void EmitOutline(VertexSink& sink, const wxRect& rect) const = 0;

    // The outline as a new owning point list; the caller deletes it.
    PointList* CreateOutline(const wxRect& rect) const;
    RealPointList* CreateRealOutline(const wxRect& rect) const;

    wxDECLARE_ABSTRACT_CLASS(Shape);
};
