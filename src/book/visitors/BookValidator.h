// Asks the nodes of a document whether they are valid, until the first one
// that is not. Clip-art is not asked.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class BookNode;

class BookValidator : public BookNodeVisitor
{
public:
    // True while every node asked was valid.
    bool IsValid() const { return m_valid; }

    void BeginRoot(BookRoot& root) override;
    void BeginSpread(FacingPages& spread) override;
    void BeginCoverSpread(FacingCoverPages& spread) override;
    void BeginSpine(Spine& spine) override;
    void BeginPage(BookPage& page) override;
    void VisitBackground(ImageElement& background) override;
    void VisitText(TextElement& element) override;
    void VisitImage(ImageElement& element) override;

private:
    void Ask(const BookNode& node);

    bool m_valid = true;
};
