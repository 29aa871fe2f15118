// A page element: a picture box, a text box or clip-art on a page or the
// spine. It knows its rectangle in layout units relative to its container's
// page area, its angle, frame (border) and opacity and the container that
// holds it; it lays itself out on a device, draws itself unrotated into its
// device rectangle (the container turns the context), and tells whether it
// is empty and whether its quality suffices.
//
// Elements are also built and styled on the loader thread while a document
// is read: construction and the setters share nothing with the GUI thread.
#pragma once

#include "book/nodes/VisibleBookNode.h"
#include "render/ImageTransformation.h"

#include <wx/colour.h>
#include <wx/string.h>

class ElementContainer;
class RenderContext;
struct Frame;

class Element : public VisibleBookNode
{
public:
    // Opacity 100, no border, black border colour, angle 0, in no container.
    Element(BookRoot& root, int x, int y, int width, int height);
    // Position, size and angle from the frame.
    Element(BookRoot& root, const Frame& frame);
    // As the first form; a null root for the background of an area that
    // belongs to no document.
    Element(BookRoot* root, int x, int y, int width, int height);

    // The container holding the element; null while it is in none.
    ElementContainer* GetOwner() const { return m_owner; }
    void SetOwner(ElementContainer* owner) { m_owner = owner; }

    const wxPoint& GetPosition() const { return m_position; }
    void SetPosition(const wxPoint& position) { m_position = position; }
    const wxSize& GetSize() const { return m_size; }
    // Calls OnResize when the size changed.
    void SetSize(const wxSize& size);
    wxRect GetRect() const { return wxRect(m_position, m_size); }
    int GetAngle() const { return m_transformation.GetAngle(); }
    // Whole degrees, stored as 0 to 359.
    void SetAngle(int degrees);
    const ImageTransformation& GetTransformation() const { return m_transformation; }
    int GetBorderWidth() const { return m_borderWidth; }
    // Calls OnResize when the width changed.
    void SetBorderWidth(int width);
    const wxColour& GetBorderColour() const { return m_borderColour; }
    // An invalid colour is ignored.
    void SetBorderColour(const wxColour& colour);
    int GetOpacity() const { return m_opacity; }
    void SetOpacity(int percent) { m_opacity = percent; }

    // The bounding box in layout units of the rectangle turned by the angle
    // about its centre.
    wxRect GetRotatedBounds() const;

    // The element when the point, turned back about the rotation centre,
    // lies in its device rectangle.
    VisibleBookNode* HitTest(const wxPoint& point) override;

    // Hook after the size or the border width changed.
    virtual void OnResize() {}
    // The text of the warning frame drawn when the quality does not suffice.
    virtual wxString GetWarningText() const = 0;
    virtual bool IsEmpty() const = 0;
    // A new element of the same kind on the frame (null: on the element's own
    // geometry) with this element's properties; the angle is always this
    // element's. The caller owns it.
    Element* Clone(const Frame* frame) const;
    // Takes over another element's properties, with or without position and
    // size; false, changing nothing, for an element of another kind.
    virtual bool CopyFrom(const Element& source, bool withGeometry) = 0;
    virtual bool IsQualityOk() const = 0;
    // The size minus twice the border, each at least 0.
    virtual wxSize GetInnerSize() const;
    virtual wxSize GetOptimalSize() const = 0;

    // Lays the element out with its container's scale and origin for the
    // rectangle the container was given; only while in a container.
    void SetBounds(const wxRect& target) override;

protected:
    // A new element of this kind built on the frame.
    virtual Element* CreateOnFrame(const Frame& frame) const = 0;
    // Position and size (with geometry), angle, border width and colour and
    // opacity of another element.
    void CopyCommonFrom(const Element& source, bool withGeometry);
    // In modes 0 to 2: the outline of an empty element, or the red warning
    // band with the warning text when the quality does not suffice.
    void RenderCommon(RenderContext& context, int mode) const;
    // A length in page units as device pixels at scale, rounded.
    static int Scaled(int value, double scale);

private:
    void DrawOutline(RenderContext& context) const;
    void DrawWarning(RenderContext& context) const;

    ElementContainer* m_owner = nullptr;
    wxPoint m_position;
    wxSize m_size;
    ImageTransformation m_transformation;
    int m_borderWidth = 0;
    wxColour m_borderColour;
    int m_opacity = 100;

    wxDECLARE_ABSTRACT_CLASS(Element);
};
