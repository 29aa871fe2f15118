// Visitor over a document tree, for whole-document operations (saving,
// validation, font and picture checks). Every operation does nothing by
// default; a concrete visitor overrides what it needs.
//
// Order: a root visits its spreads and its cover spread; a spread its first
// and second page; the cover spread of a separate-cover book its front, its
// back and the spine; a page or spine its elements bottom first and then its
// background element. Missing slots are skipped.
#pragma once

class BookPage;
class BookRoot;
class FacingCoverPages;
class FacingPages;
class GraphicsElement;
class ImageElement;
class Spine;
class TextElement;

class BookNodeVisitor
{
public:
    virtual ~BookNodeVisitor() = default;

    virtual void BeginRoot(BookRoot& root) {}
    virtual void EndRoot(BookRoot& root) {}
    virtual void BeginSpread(FacingPages& spread) {}
    virtual void EndSpread(FacingPages& spread) {}
    virtual void BeginCoverSpread(FacingCoverPages& spread) {}
    virtual void EndCoverSpread(FacingCoverPages& spread) {}
    virtual void BeginSpine(Spine& spine) {}
    virtual void EndSpine(Spine& spine) {}
    virtual void BeginPage(BookPage& page) {}
    virtual void EndPage(BookPage& page) {}
    // The background element of a page, spine or spread.
    virtual void VisitBackground(ImageElement& background) {}
    virtual void VisitText(TextElement& element) {}
    virtual void VisitImage(ImageElement& element) {}
    virtual void VisitGraphics(GraphicsElement& element) {}
};
