// An area that is printed: it has a logical size in layout units, margins
// (the bleed outside the page area) and snap margins, a background colour and
// a background picture, and draws itself in phases: background, content,
// overlay. Pages, the spine, spreads and decorators are printable areas.
//
// The background picture is held by a background element that covers the
// outer size (page area plus margins); the trimmed background shows only its
// page-area part and is worked out once per background picture object.
#pragma once

#include "book/nodes/Quadruple.h"
#include "book/nodes/VisibleBookNode.h"
#include "render/ImageHolder.h"

#include <wx/colour.h>

#include <memory>

class ElementContainer;
class ImageElement;
class RenderContext;
class RotatedImageProxy;

class PrintableArea : public VisibleBookNode
{
public:
    // Both phases visible, white background, a 1 × 1 background element.
    explicit PrintableArea(BookRoot& root);
    ~PrintableArea() override;

    // The page area in layout units.
    virtual wxSize GetSize() const = 0;
    virtual Quadruple GetMargins() const = 0;
    virtual Quadruple GetSnapMargins() const = 0;
    // The first page the area shows (a container answers itself), and its
    // offset from the area's origin in layout units.
    virtual ElementContainer* GetFirstPage() = 0;
    virtual wxPoint GetFirstPageOffset() const = 0;
    // The size of what is shown: the whole area, or one page of a half-empty spread.
    virtual wxSize GetVisibleSize() const = 0;
    // The PageRange bits the area stands for.
    virtual int GetRangeFlags() const = 0;
    virtual void SetContentVisible(bool visible) { m_contentVisible = visible; }
    virtual void SetBackgroundVisible(bool visible) { m_backgroundVisible = visible; }

    // The phases, each with a rectangle in device pixels and the render mode.
    virtual bool RenderContent(RenderContext& context, const wxRect& rect, int mode) = 0;
    virtual bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) = 0;
    virtual bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) = 0;
    // The whole background picture, bleed included, into an outer rectangle.
    virtual bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) = 0;

    // A copy of picture (the caller keeps its reference) becomes the
    // background picture, with no crop. True.
    virtual bool SetBackgroundImage(RotatedImageProxy* picture);
    // Stores the colour and removes the background picture. True.
    virtual bool SetBackgroundColour(const wxColour& colour);
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }
    bool IsContentVisible() const { return m_contentVisible; }
    bool IsBackgroundVisible() const { return m_backgroundVisible; }

    ImageElement& GetBackgroundElement() const { return *m_background; }
    // Page area plus margins.
    wxSize GetOuterSize() const;
    // Sizes the background element to the outer size; called whenever size
    // or margins may have changed.
    void UpdateBackgroundSize();
    // The device rectangle grown by the margins at the node's scale.
    wxRect GetOuterRect() const;
    // The page-area part of the background picture, refreshed when the
    // background element holds another picture object.
    ImageHolder& GetScaledBackground();
    // How often the trimmed background was worked out.
    unsigned GetBackgroundTrimCount() const { return m_trimCount; }

    // The visitor's VisitBackground with the background element.
    void Accept(BookNodeVisitor& visitor) override;
    // Whether the background prints: a colour other than white, or a
    // picture that can be produced.
    bool IsValid() const override;

protected:
    // An area of the given root, or of none for null (a calendar renderer).
    explicit PrintableArea(BookRoot* root);

    // Fills rect with the background colour without outline.
    void FillBackgroundColour(RenderContext& context, const wxRect& rect) const;
    // The background holder's or the trimmed holder's picture at the
    // background element's opacity; nothing without a background picture.
    void DrawBackgroundPicture(RenderContext& context, const wxRect& rect, const ImageHolder& holder) const;

private:
    bool m_backgroundVisible = true;
    bool m_contentVisible = true;
    wxColour m_backgroundColour;
    std::unique_ptr<ImageElement> m_background;
    ImageHolder m_trimmed;
    unsigned m_trimCount = 0;

    wxDECLARE_ABSTRACT_CLASS(PrintableArea);
};
