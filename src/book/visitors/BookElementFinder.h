// Collects the text boxes, the picture boxes or both of a part of a document,
// in visit order. Backgrounds and clip-art are never collected. The list
// does not own the boxes; read it while the tree stands unchanged.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

#include <vector>

class Element;

class BookElementFinder : public BookNodeVisitor
{
public:
    BookElementFinder(bool collectTexts, bool collectImages);

    void VisitText(TextElement& element) override;
    void VisitImage(ImageElement& element) override;

    const std::vector<Element*>& GetElements() const { return m_elements; }

private:
    bool m_collectTexts;
    bool m_collectImages;
    std::vector<Element*> m_elements;
};
