// Resets the crops that no longer lie inside their pictures (the picture
// file was replaced by a smaller one): the crop becomes the largest part of
// the box's aspect ratio at the picture's top left. A crop that still fits
// stays, and so does the crop of a box of width or height 0.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class BookImageFitter : public BookNodeVisitor
{
public:
    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override { Fit(element); }

protected:
    static void Fit(ImageElement& element);
};
