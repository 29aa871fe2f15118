// A view of a document before it is made: a part view (its class, its
// navigation and its decorator stack), a composite of two part recipes, or a
// page overview. The work modes compose recipes by their product's rules;
// Make turns a recipe into the view, the one place where the view classes
// are constructed. Decorators are pushed in the order of the calls, the
// first one outermost.
#pragma once

#include <cstddef>
#include <memory>

class BookDocument;
class BookView;
class CalendarDecorator;
class DecoratorStack;
class EditorDecoratorStack;
class LegendDecorator;
class LegendStrategy;
class NavigationStrategy;

class ViewRecipe
{
public:
    enum Kind {
        kReadonly,
        kEditLayout,
        kEditSingle,
        kMetaEditor,
        kMetaFacing,
        kMultiFacing,
        kMultiFacingCalendar,
        kMultiSingle,
    };

    using Ptr = std::unique_ptr<ViewRecipe>;

    ~ViewRecipe();
    ViewRecipe(const ViewRecipe&) = delete;
    ViewRecipe& operator=(const ViewRecipe&) = delete;

    // A read-only part over the navigation (taken over) with an empty
    // decorator stack.
    static Ptr Readonly(NavigationStrategy* navigation);
    // An editing part (kEditLayout or kEditSingle) over the navigation
    // (taken over) with an empty editing stack that owns a new editor of the
    // document.
    static Ptr Editing(Kind kind, NavigationStrategy* navigation, BookDocument& document);
    // kMetaEditor or kMetaFacing over two parts; vertical only counts for
    // kMetaFacing (side by side when set).
    static Ptr Composite(Kind kind, Ptr first, Ptr second, bool owning, bool vertical = false);
    // A page overview (kMultiFacing, kMultiFacingCalendar or kMultiSingle)
    // in layout mode 1 whose double-click opens the page counted from 1;
    // stacked only counts for kMultiFacing.
    static Ptr Overview(Kind kind, bool stacked);

    // A legend decorator over a new strategy of class Strategy over the
    // part's navigation: the vertical decorator (bands above and below) or
    // the horizontal one. A registered legend becomes the editing stack's
    // legend, which turns pointer positions with the unit.
    template <class Strategy>
    LegendDecorator& AddLegend(bool vertical, bool registered = false)
    {
        return AddLegendDecorator(new Strategy(*m_navigation), vertical, registered);
    }
    LegendDecorator& AddLegendDecorator(LegendStrategy* strategy, bool vertical, bool registered);
    // The handles of the editing part's selection.
    void AddSelection();
    // A new renderer of the class registered under the module of the
    // product's layout variant, which fits the month page into the view; at
    // the insertion point of the editing stack when marked. Nothing when no renderer is registered
    // under that module (or the product has no variant): the views then show
    // the pages without the calendar grid.
    void AddCalendarRenderer(bool marked);

    Kind GetKind() const { return m_kind; }
    // The part's navigation and stack; null for composites and overviews.
    NavigationStrategy* GetNavigation() const { return m_navigation.get(); }
    DecoratorStack* GetStack() const { return m_stack.get(); }
    // The editing part's stack; null for any other recipe.
    EditorDecoratorStack* GetEditorStack() const;
    // The part's legend decorator and calendar renderer; null when none.
    LegendDecorator* GetLegend() const { return m_legend; }
    CalendarDecorator* GetCalendarRenderer() const { return m_renderer; }
    // A composite's parts; null for any other recipe.
    const ViewRecipe* GetFirst() const { return m_first.get(); }
    const ViewRecipe* GetSecond() const { return m_second.get(); }
    // A composite deletes its parts with itself.
    bool IsOwning() const { return m_owning; }
    // A composite's side-by-side flag, an overview's stacked flag.
    bool IsVertical() const { return m_vertical; }

    // Makes the view (the parts first), each given the document and
    // created; the recipe is used up. Null when a view cannot be made.
    BookView* Make(BookDocument& document);

private:
    explicit ViewRecipe(Kind kind);
    // The view of this recipe, not yet given the document.
    BookView* MakeView(BookDocument& document);
    // A composite over its parts, made first; null when a part cannot be.
    BookView* MakeComposite(BookDocument& document);
    // An overview in the application's look; null before start-up made it.
    BookView* MakeOverview() const;

    Kind m_kind;
    std::unique_ptr<NavigationStrategy> m_navigation;
    std::unique_ptr<DecoratorStack> m_stack;
    LegendDecorator* m_legend = nullptr;
    CalendarDecorator* m_renderer = nullptr;
    Ptr m_first;
    Ptr m_second;
    bool m_owning = false;
    bool m_vertical = false;
};
