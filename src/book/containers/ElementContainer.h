// A printable area that holds page elements in z order (the first lies at
// the bottom): the pages of every product and the spine. It lays its
// elements out and draws them, finds the element under a point, reorders
// elements, applies a layout's frames to them, and refuses every change to
// its elements and background while it is locked (not editable).
#pragma once

#include "book/elements/ElementList.h"
#include "book/nodes/PrintableArea.h"

class FacingPages;
class FrameSet;

class ElementContainer : public PrintableArea
{
public:
    // Editable, no elements, in no spread; the background element's owner.
    explicit ElementContainer(BookRoot& root);
    ~ElementContainer() override;

    // The spread whose slot holds the container; null when in none.
    FacingPages* GetOwnerSpread() const { return m_ownerSpread; }
    void SetOwnerSpread(FacingPages* spread) { m_ownerSpread = spread; }
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }

    size_t GetElementCount() const { return m_elements.GetCount(); }
    Element* GetElement(size_t index) const { return m_elements.At(index); }
    // Takes a non-null element over, on top, when editable.
    void AddElement(Element* element);
    // Takes the element out without deleting it (the caller owns it then).
    // False when locked or when the container does not hold it.
    bool RemoveElement(Element* element);
    // Takes every element out and hands them over; nothing when locked.
    ElementList RemoveAllElements();
    // The z index, −1 when absent.
    int IndexOf(const Element* element) const { return m_elements.IndexOf(element); }
    // Moves the element to z index (out of range: on top); answers its new
    // index, −1 when locked or when the container does not hold it.
    int MoveElement(Element* element, int index);

    // Lays the elements out on the frames, one element per frame in frame
    // order: the i-th picture frame gets the i-th picture box counted from
    // the bottom, the i-th text frame the i-th text box; new empty boxes fill
    // up, surplus boxes and clip-art are deleted. False when locked.
    virtual bool ApplyFrames(const FrameSet& frames);
    virtual void OnElementAdded(Element& element) = 0;
    // Snaps a point in layout units to the root's grid.
    virtual void SnapPoint(wxPoint& point) const = 0;
    virtual Quadruple GetPadding() const = 0;
    // Whether a background colour or picture may be set.
    virtual bool AllowsBackground() const = 0;

    // Only with a picture and when editable.
    bool SetBackgroundImage(RotatedImageProxy* picture) override;
    // Only with a valid colour and when editable.
    bool SetBackgroundColour(const wxColour& colour) override;

    ElementContainer* GetFirstPage() override { return this; }
    wxPoint GetFirstPageOffset() const override { return wxPoint(0, 0); }
    wxSize GetVisibleSize() const override { return GetSize(); }

    // Every element in z order, then the background element.
    void Accept(BookNodeVisitor& visitor) override;
    // True when locked, else when the background prints or an element exists.
    bool IsValid() const override;
    // The topmost element hit, else the container itself, else null.
    VisibleBookNode* HitTest(const wxPoint& point) override;

    // Fits the page area into the target and lays every element out for it.
    void SetBounds(const wxRect& target) override;
    // Background into the device rectangle, then content and overlay into the
    // outer rectangle, as the visibility flags allow.
    void Render(RenderContext& context, int mode) override;

    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override;

protected:
    // The elements in z order, each clipped to rect and turned about its centre.
    void RenderElements(RenderContext& context, const wxRect& rect, int mode);

private:
    FacingPages* m_ownerSpread = nullptr;
    ElementList m_elements;
    bool m_editable = true;

    wxDECLARE_ABSTRACT_CLASS(ElementContainer);
};
