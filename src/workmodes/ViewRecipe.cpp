/*
 * Turns a plan for a book view into the view itself. Factories set the kind and parts: a
 * navigation strategy with a decorator stack (plain for read-only, editor-backed for editing), two
 * child recipes for a composite, or nothing for an overview. Decorators are then added to the
 * stack. Make builds the view and hands the stack and navigation over by release, so each recipe
 * builds one view.
 */
#include "workmodes/ViewRecipe.h"

#include "book/ApplicationShell.h"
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
#include "editor/views/MetaEditorView.h"
#include "editor/views/MetaFacingView.h"
#include "editor/views/MultiFacingCalendarView.h"
#include "editor/views/MultiFacingView.h"
#include "editor/views/MultiSingleView.h"
#include "editor/views/ReadonlyView.h"

ViewRecipe::ViewRecipe(Kind kind) : m_kind(kind) {}

ViewRecipe::~ViewRecipe() = default;

// Takes ownership of navigation. The stack has no editor, so AddSelection adds nothing and
// calendar renderers go on unmarked.
ViewRecipe::Ptr ViewRecipe::Readonly(NavigationStrategy* navigation)
{
    Ptr recipe(new ViewRecipe(kReadonly));
    recipe->m_navigation.reset(navigation);
    recipe->m_stack = std::make_unique<DecoratorStack>();
    return recipe;
}

// Each call makes a new BookEditor for the document. GetEditorStack and MakeView use the editor
// stack only when kind is kEditLayout or kEditSingle.
ViewRecipe::Ptr ViewRecipe::Editing(Kind kind, NavigationStrategy* navigation, BookDocument& document)
{
    Ptr recipe(new ViewRecipe(kind));
    recipe->m_navigation.reset(navigation);
    recipe->m_stack = std::make_unique<EditorDecoratorStack>(new BookEditor(&document));
    return recipe;
}

// A composite has no stack or navigation; its parts are built only when Make reaches
// MakeComposite.
ViewRecipe::Ptr ViewRecipe::Composite(Kind kind, Ptr first, Ptr second, bool owning, bool vertical)
{
    Ptr recipe(new ViewRecipe(kind));
    recipe->m_first = std::move(first);
    recipe->m_second = std::move(second);
    recipe->m_owning = owning;
    recipe->m_vertical = vertical;
    return recipe;
}

// stacked is kept in m_vertical and is read only for kMultiFacing.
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
    // The cast holds because, for these kinds, the stack, when present, comes from Editing.
    return static_cast<EditorDecoratorStack*>(m_stack.get());
}

LegendDecorator& ViewRecipe::AddLegendDecorator(LegendStrategy* strategy, bool vertical, bool registered)
{
    LegendDecorator* legend;
    if (vertical)
        legend = new VerticalLegendDecorator(strategy);
    else
        legend = new HorizontalLegendDecorator(strategy);
    // On an editing recipe a registered legend is handed to the editor stack with SetLegend.
    // Otherwise, as always on read-only recipes, it is pushed like any other decorator.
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
    // Does nothing on read-only and composite recipes.
    if (EditorDecoratorStack* editing = GetEditorStack())
        editing->Push(new SelectionDecorator(editing->GetEditor()));
}

void ViewRecipe::AddCalendarRenderer(bool marked)
{
    const LayoutVariant* variant = m_navigation->GetRoot().GetLayoutVariant();
    // With no layout variant, or no renderer for its module, nothing is added and m_renderer is
    // left unchanged.
    const CalendarDecorator* prototype = variant ? FindCalendarRenderer(variant->GetModule()) : nullptr;
    if (!prototype)
        return;
    // A clone, so each view gets its own renderer from the shared prototype.
    CalendarDecorator* renderer = prototype->Clone();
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
    // SetDocument and OnCreate run only on a view that was built; the result is null when MakeView
    // fails.
    view->SetDocument(&document);
    view->OnCreate(&document, 0);
    return view;
}

BookView* ViewRecipe::MakeView(BookDocument& document)
{
    switch (m_kind) {
    case kReadonly: {
        // The view takes the stack and the navigation; afterwards this recipe holds neither.
        auto* view = new ReadonlyView(m_stack.release());
        view->SetNavigationStrategy(m_navigation.release());
        return view;
    }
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
    case kMetaEditor:
    case kMetaFacing:
        return MakeComposite(document);
    case kMultiFacing:
    case kMultiFacingCalendar:
    case kMultiSingle:
        return MakeOverview();
    }
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}

// A part made here belongs to the document like any view, so a part left
// over when the other cannot be made goes with the document.
BookView* ViewRecipe::MakeComposite(BookDocument& document)
{
    // Both parts are attempted even when the first fails. Each goes through Make, so it has its
    // document and OnCreate before it is joined.
    BookView* first = m_first ? m_first->Make(document) : nullptr;
    BookView* second = m_second ? m_second->Make(document) : nullptr;
    if (!first || !second)
        return nullptr;
    // The editor composite ignores m_vertical.
    if (m_kind == kMetaEditor)
        return new MetaEditorView(first, second, m_owning);
    return new MetaFacingView(first, second, m_vertical, m_owning);
}

BookView* ViewRecipe::MakeOverview() const
{
    // Overviews need the application's GUI style; without it nothing is built.
    const ApplicationShell* shell = ApplicationShell::Get();
    const GuiStyle* style = shell ? shell->GetGuiStyle() : nullptr;
    if (!style)
        return nullptr;
    MultiPageView* view;
    if (m_kind == kMultiFacing)
        view = new MultiFacingView(1, m_vertical, *style);
    else if (m_kind == kMultiFacingCalendar)
        view = new MultiFacingCalendarView(1, *style);
    else
        view = new MultiSingleView(1, *style);
    view->SetPageOffset(1);
    return view;
}
