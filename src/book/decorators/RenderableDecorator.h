// A printable area that wraps another (a spread, a page or another
// decorator), draws something before or after it and may change the
// rectangle it gets. Its own visibility flags and background colour are its
// own; the decorated area is not owned.
#pragma once

#include "book/nodes/PrintableArea.h"

class RenderableDecorator : public PrintableArea
{
public:
    explicit RenderableDecorator(BookRoot& root) : PrintableArea(root) {}

    PrintableArea* GetDecorated() const { return m_decorated; }
    // Null allowed.
    void SetDecorated(PrintableArea* area) { m_decorated = area; }

    // The decorated area's answers; null, zero or false without one.
    bool IsValid() const override;
    ElementContainer* GetFirstPage() override;
    wxPoint GetFirstPageOffset() const override;
    wxSize GetVisibleSize() const override;
    int GetRangeFlags() const override;

protected:
    // A decorator of no document: it reads the product through the area it
    // decorates.
    RenderableDecorator() : PrintableArea(static_cast<BookRoot*>(nullptr)) {}

private:
    PrintableArea* m_decorated = nullptr;

    wxDECLARE_ABSTRACT_CLASS(RenderableDecorator);
};
