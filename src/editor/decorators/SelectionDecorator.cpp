/*
 * Draws the unit and then a frame of eight small squares around each selected box, turned with the
 * box by its angle. The editor's selection decides the style: a single box gets black squares with
 * white outlines plus arrow pairs at its four corners. Several boxes get white squares with black
 * outlines and no arrows.
 */
#include "editor/decorators/SelectionDecorator.h"

#include "book/Book.h"
#include "book/document/BookDocument.h"
#include "book/elements/Element.h"
#include "editor/BookEditor.h"
#include "foundation/Numbers.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(SelectionDecorator, SimpleDecorator);

namespace {

// Side length of each handle square.
constexpr int kHandle = 8;

// The two arrows at each corner, as offsets from the top-left of the
// corner's square: top left, top right, bottom left, bottom right.
const wxPoint kArrows[4][2][3] = {
    {{{8, -8}, {24, -8}, {12, 0}}, {{-8, 8}, {-8, 24}, {0, 12}}},
    {{{-16, -8}, {0, -8}, {-4, 0}}, {{16, 8}, {16, 24}, {8, 12}}},
    {{{-8, 0}, {-8, -16}, {0, -4}}, {{8, 16}, {24, 16}, {12, 8}}},
    {{{16, 0}, {16, -16}, {8, -4}}, {{-16, 16}, {0, 16}, {-4, 8}}},
};

} // namespace

// The decorator works on the root of the editor's document book, which is looked up once here.
SelectionDecorator::SelectionDecorator(BookEditor& editor)
    : SimpleDecorator(editor.GetDocument()->GetBook()->GetRoot()), m_editor(&editor)
{
}

void SelectionDecorator::Render(RenderContext& context, int mode)
{
    if (!GetDecorated())
        return;
    GetDecorated()->Render(context, mode);
    const std::vector<Element*>& selection = m_editor->GetSelection();
    // The colours are set once and serve every frame, so all boxes in a multiple selection look
    // alike.
    const bool single = selection.size() == 1;
    if (single) {
        context.SetPen(*wxWHITE, 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(wxColour(0, 0, 0));
    } else {
        context.SetPen(wxColour(0, 0, 0), 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(*wxWHITE);
    }
    for (const Element* element : selection) {
        context.PushMatrix();
        // Push and pop keep one box's rotation from affecting the next; the turn is about the
        // centre of the box's transformation.
        context.RotateAround(element->GetTransformation().GetCentre(), DegreesToRadians(element->GetAngle()));
        DrawFrame(context, *element, single);
        context.PopMatrix();
    }
}

void SelectionDecorator::DrawFrame(RenderContext& context, const Element& element, bool withArrows)
{
    const wxRect& r = element.GetBounds();
    const wxPoint c = RectCentre(r);
    // Squares start 10 before the box on the left and top and 2 after it on the right and bottom,
    // so with side 8 each leaves a gap of 2: at r.x 100 the left square spans 90 to 98.
    const int left = r.x - 10, right = r.x + r.width + 2, top = r.y - 10, bottom = r.y + r.height + 2;
    // In drawing order; the corners carry their arrow index.
    const struct {
        wxPoint corner;
        int arrows;
    } squares[] = {
        {{left, top}, 0},         {{c.x - 4, top}, -1},   {{right, top}, 1},
        {{left, c.y - 4}, -1},    {{right, c.y - 4}, -1}, {{left, bottom}, 2},
        {{c.x - 4, bottom}, -1},  {{right, bottom}, 3},
    };
    for (const auto& square : squares) {
        context.DrawRectangle(wxRect(square.corner, wxSize(kHandle, kHandle)));
        // Only the four corners have an arrow index of 0 or more, so the middle squares never get
        // arrows.
        if (withArrows && square.arrows >= 0)
            DrawCornerArrows(context, square.corner, square.arrows);
    }
}

void SelectionDecorator::DrawCornerArrows(RenderContext& context, const wxPoint& corner, int cornerIndex)
{
    // Each corner gets two filled triangles, whose points are offsets from the corner square's
    // top-left.
    for (const auto& arrow : kArrows[cornerIndex]) {
        const wxPoint points[] = {corner + arrow[0], corner + arrow[1], corner + arrow[2]};
        context.DrawPolygon(points, 3);
    }
}
