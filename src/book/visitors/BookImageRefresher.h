// Has every picture of boxes and backgrounds look at its file again: a file
// that changed is accepted as the placed one and its cached pictures go.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class BookImageRefresher : public BookNodeVisitor
{
public:
    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override;
};
