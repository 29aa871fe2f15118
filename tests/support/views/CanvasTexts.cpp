/*
 * Finds the legend decorator of the view the page canvas draws and turns each text it drew into a
 * PlacedText in canvas client coordinates.
 */
#include "CanvasTexts.h"

#include "app/panels/PageEditor.h"
#include "book/decorators/DecoratorStack.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/legends/LegendDecorator.h"
#include "editor/views/EditorView.h"
#include "editor/views/MetaEditorView.h"

namespace {
// The view that draws on the canvas: a composite draws its active part.
BookView* DrawingView(BookView* view)
{
    // Nested composites are walked down to a view that is not one.
    while (auto* composite = dynamic_cast<MetaEditorView*>(view))
        view = composite->GetActiveView();
    return view;
}

const LegendDecorator* LegendOf(BookView* view)
{
    auto* editing = dynamic_cast<EditorView*>(DrawingView(view));
    if (!editing || !editing->GetDecoratorStack())
        return nullptr;
    // Only an outermost decorator that is a legend counts.
    return dynamic_cast<const LegendDecorator*>(editing->GetDecoratorStack()->GetOutermost());
}
}

bool PlaceCanvasTexts(wxWindow& window, std::vector<PlacedText>& texts)
{
    auto* canvas = dynamic_cast<PageEditor*>(&window);
    if (!canvas)
        return false;
    const LegendDecorator* legend = LegendOf(canvas->GetView());
    // The window is the canvas, so it counts as handled even with nothing to place.
    if (!legend)
        return true;
    // From the view's scrolled area into the canvas's client area.
    const wxPoint scrolled = canvas->ToVirtual(wxPoint(0, 0));
    for (const LegendText& drawn : legend->GetDrawnTexts()) {
        PlacedText placed;
        placed.text = drawn.text;
        placed.needed = drawn.rect;
        // ToVirtual of the origin is the scroll offset: scrolled to (0, 300), a text drawn at y
        // 350 lands at y 50.
        placed.needed.Offset(-scrolled);
        placed.room = placed.needed;
        texts.push_back(placed);
    }
    return true;
}
