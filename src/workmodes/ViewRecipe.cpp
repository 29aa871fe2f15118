#include "workmodes/ViewRecipe.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/calendar/CalendarDecorator.h"
#include "book/calendar/CalendarRenderers.h"
#include "book/document/BookDocument.h"
#include "catalogue/LayoutVariant.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/SelectionDecorator.h"
#include "editor/legends/HorizontalLegendDecorator.h"
#include "editor/legends/VerticalLegendDecorator.h"
#include "editor/navigation/NavigationStrategy.h"
#include "editor/views/EditLayoutView.h"
#include "editor/views/EditSingleView.h"

ViewRecipe::ViewRecipe(Kind kind) : m_kind(kind) {}

ViewRecipe::~ViewRecipe() = default;

ViewRecipe::Ptr ViewRecipe::Readonly(NavigationStrategy* navigation)
{
    Ptr recipe(new ViewRecipe(kReadonly));
    recipe->m_navigation.reset(navigation);
    recipe->m_stack = std::make_unique<DecoratorStack>();
    return recipe;
}

ViewRecipe::Ptr ViewRecipe::Editing(Kind kind, NavigationStrategy* navigation, BookDocument& document)
{
    Ptr recipe(new ViewRecipe(kind));
    recipe->m_navigation.reset(navigation);
    recipe->m_stack = std::make_unique<EditorDecoratorStack>(new BookEditor(&document));
    return recipe;
}

ViewRecipe::Ptr ViewRecipe::Composite(Kind kind, Ptr first, Ptr second, bool owning, bool vertical)
{
    Ptr recipe(new ViewRecipe(kind));
    recipe->m_first = std::move(first);
    recipe->m_second = std::move(second);
    recipe->m_owning = owning;
    recipe->m_vertical = vertical;
    return recipe;
}

ViewRecipe::Ptr ViewRecipe::Overview(Kind kind, bool stacked)
{
    Ptr recipe(new ViewRecipe(kind));
    recipe->m_vertical = stacked;
    return recipe;
}

EditorDecoratorStack* ViewRecipe::GetEditorStack() const
{
    if (m_kind != kEditLayout && m_kind != kEditSingle)
        return nullptr;
    return static_cast<EditorDecoratorStack*>(m_stack.get());
}

LegendDecorator& ViewRecipe::AddLegendDecorator(LegendStrategy* strategy, bool vertical, bool registered)
{
    LegendDecorator* legend;
    if (vertical)
        legend = new VerticalLegendDecorator(strategy);
    else
        legend = new HorizontalLegendDecorator(strategy);
    EditorDecoratorStack* editing = GetEditorStack();
    if (registered && editing)
        editing->SetLegend(legend);
    else
        m_stack->Push(legend);
    m_legend = legend;
    return *legend;
}

void ViewRecipe::AddSelection()
{
    if (EditorDecoratorStack* editing = GetEditorStack())
        editing->Push(new SelectionDecorator(editing->GetEditor()));
}

void ViewRecipe::AddCalendarRenderer(int fit, bool marked)
{
    const LayoutVariant* variant = m_navigation->GetRoot().GetLayoutVariant();
    const CalendarDecorator* prototype = variant ? FindCalendarRenderer(variant->GetModule()) : nullptr;
    if (!prototype)
        return;
    CalendarDecorator* renderer = prototype->Clone();
    renderer->SetFitFlag(fit);
    EditorDecoratorStack* editing = GetEditorStack();
    if (marked && editing)
        editing->PushMarked(renderer);
    else
        m_stack->Push(renderer);
    m_renderer = renderer;
}

BookView* ViewRecipe::Make(BookDocument& document)
{
    BookView* view = MakeView(document);
    if (!view)
        return nullptr;
    view->SetDocument(&document);
    view->OnCreate(&document, 0);
    return view;
}

// The read-only, composite and overview views join with their classes.
BookView* ViewRecipe::MakeView(BookDocument& document)
{
    switch (m_kind) {
    case kEditLayout:
    case kEditSingle: {
        auto* stack = static_cast<EditorDecoratorStack*>(m_stack.release());
        EditorView* view;
        if (m_kind == kEditLayout)
            view = new EditLayoutView(stack);
        else
            view = new EditSingleView(stack);
        view->SetNavigationStrategy(m_navigation.release());
        return view;
    }
    default:
        return nullptr;
    }
}
