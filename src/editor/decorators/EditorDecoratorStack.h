// The decorator stack of an editing view. It owns the view's editing facade
// (deleted before the decorators), knows the legend decorator so that
// pointer positions can be mapped through a turned unit, and keeps an
// insertion point so that a decorator can be slipped in later above the one
// pushed with PushMarked (the guidelines above a calendar renderer).
#pragma once

#include "book/decorators/DecoratorStack.h"

#include <wx/gdicmn.h>

#include <memory>

class BookEditor;
class LegendDecorator;

class EditorDecoratorStack : public DecoratorStack
{
public:
    // An empty stack that owns the editor.
    explicit EditorDecoratorStack(BookEditor* editor);
    // The editor goes first, then the decorators.
    ~EditorDecoratorStack() override;

    BookEditor& GetEditor() const { return *m_editor; }

    // Remembers the legend decorator for the point mapping, then pushes it.
    void SetLegend(LegendDecorator* legend);
    // The innermost decorator so far (null on an empty stack) becomes the
    // insertion point, then the decorator is pushed.
    void PushMarked(RenderableDecorator* decorator);
    // Puts the decorator right inside the insertion point, which it then
    // becomes; a plain Push without an insertion point.
    void InsertAtMark(RenderableDecorator* decorator);

    // Whether the legend turns the unit; false without a legend.
    bool IsRotated() const;
    // The point on the unit before its turn; unchanged without a legend.
    wxPoint MapPoint(const wxPoint& point) const;

    LegendDecorator* GetLegend() const { return m_legend; }

private:
    std::unique_ptr<BookEditor> m_editor;
    LegendDecorator* m_legend = nullptr;
    RenderableDecorator* m_mark = nullptr;
};
