/*
 * Keeps a chain of decorators from outermost to innermost, each decorating the next, with the
 * innermost decorating the target area. Push adds at the inner end; the destructor deletes the
 * chain from the outside in.
 */
#include "book/decorators/DecoratorStack.h"

#include "book/decorators/RenderableDecorator.h"

DecoratorStack::~DecoratorStack()
{
    RenderableDecorator* decorator = m_outermost;
    while (decorator) {
        // The innermost's decorated area is the target, which is not deleted; next is read before
        // the delete.
        const bool last = decorator == m_innermost;
        PrintableArea* next = decorator->GetDecorated();
        delete decorator;
        if (last)
            break;
        decorator = dynamic_cast<RenderableDecorator*>(next);
    }
}

void DecoratorStack::Push(RenderableDecorator* decorator)
{
    if (!decorator)
        return;
    if (m_innermost) {
        // The new decorator takes over the old innermost's target, and the old innermost decorates
        // it.
        decorator->SetDecorated(m_innermost->GetDecorated());
        m_innermost->SetDecorated(decorator);
    } else {
        m_outermost = decorator;
    }
    m_innermost = decorator;
}

void DecoratorStack::SetTarget(PrintableArea* area)
{
    if (m_innermost)
        m_innermost->SetDecorated(area);
}
