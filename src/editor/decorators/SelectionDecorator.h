// Draws the handles of the selected boxes over the unit: eight 8 × 8 squares
// around each box, turned with it. A single selected box gets white-edged
// black squares with rotation arrows at its corners, several boxes plain
// black-edged white squares. The selection is the editing facade's.
#pragma once

#include "book/decorators/SimpleDecorator.h"

class BookEditor;
class Element;

class SelectionDecorator : public SimpleDecorator
{
public:
    // The editor is not owned; the root is that of its document's book.
    explicit SelectionDecorator(BookEditor& editor);

    // The unit, then the handles over it.
    void Render(RenderContext& context, int mode) override;

private:
    // The squares of one box in its device rectangle, with the corner arrows
    // when withArrows.
    static void DrawFrame(RenderContext& context, const Element& element, bool withArrows);
    static void DrawCornerArrows(RenderContext& context, const wxPoint& corner, int cornerIndex);

    BookEditor* m_editor;

    wxDECLARE_ABSTRACT_CLASS(SelectionDecorator);
};
