// The chain of decorators of one view: the outermost decorator wraps the
// next, and so on to the innermost, which wraps the target (the spread or
// page shown). The first decorator pushed stays outermost. The stack owns
// its decorators, never the target.
#pragma once

class PrintableArea;
class RenderableDecorator;

class DecoratorStack
{
public:
    DecoratorStack() = default;
    // Deletes every decorator once, from the outermost inwards.
    virtual ~DecoratorStack();
    DecoratorStack(const DecoratorStack&) = delete;
    DecoratorStack& operator=(const DecoratorStack&) = delete;

    // Takes the decorator over and puts it between the innermost decorator
    // and the target.
    void Push(RenderableDecorator* decorator);
    // Makes the innermost decorator wrap area; nothing on an empty stack.
    void SetTarget(PrintableArea* area);

    // What a view draws through; null on an empty stack.
    RenderableDecorator* GetOutermost() const { return m_outermost; }
    RenderableDecorator* GetInnermost() const { return m_innermost; }

private:
    RenderableDecorator* m_outermost = nullptr;
    RenderableDecorator* m_innermost = nullptr;
};
