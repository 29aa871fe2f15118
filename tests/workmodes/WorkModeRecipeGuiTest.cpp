// The work modes over documents of every demo layout and cover type (and of
// the products the demo lacks): their descriptions, their navigator codes,
// and how their views are composed. Products with a spine lay out its text
// with the screen's fonts: window tests.
#include "WorkModeFixture.h"

#include "book/BookRoot.h"
#include "book/calendar/CalendarDecorator.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/SelectionDecorator.h"
#include "editor/legends/LegendDecorator.h"
#include "editor/legends/LegendStrategy.h"
#include "editor/legends/VerticalLegendDecorator.h"
#include "editor/navigation/NavigationStrategy.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace {

// The class name of an object, without its namespace and mangling.
template <class T>
std::string ClassOf(const T& object)
{
    // __cxa_demangle returns a buffer allocated with malloc and sets status to 0 on success; when
    // it fails, the name is null and the raw typeid name is used instead, and freeing a null
    // pointer does nothing.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string result = status == 0 ? name : typeid(object).name();
    std::free(name);
    return result;
}

// Describe indexes this array with recipe.GetKind(), so its order has to follow the numbering of
// the kinds.
const char* const kKindNames[] = {"Readonly", "EditLayout", "EditSingle", "MetaEditor",
                                  "MetaFacing", "MultiFacing", "MultiFacingCalendar", "MultiSingle"};

// The navigation: its class, its unit count, the unit it starts on, and
// whether it turns any of its units.
std::string DescribeNavigation(NavigationStrategy& navigation)
{
    // Every unit is visited to see whether any of them is rotated, and the starting unit is then
    // restored, so describing the navigation leaves it where it began.
    const size_t start = navigation.GetCurrentUnit();
    bool turns = false;
    for (size_t unit = 0; unit < navigation.GetUnitCount(); ++unit) {
        navigation.SetCurrentUnit(unit);
        turns = turns || navigation.IsRotated();
    }
    navigation.SetCurrentUnit(start);
    // Two units starting on unit 1 read "PhysicalNavigation/2@1"; when the start is 0 there is no
    // "@" part.
    std::string text = ClassOf(navigation) + "/" + std::to_string(navigation.GetUnitCount());
    if (start != 0)
        text += "@" + std::to_string(start);
    return turns ? text + " turned" : text;
}

// The decorators from the outermost in: "h:" or "v:" and the legend's
// strategy ("+reg" when the editing stack knows it as its legend), "selection",
// and the calendar renderer's class with its fit flag.
std::string DescribeStack(const ViewRecipe& part)
{
    // Each entry starts with a space, so after the caller's ":" the text reads like ":
    // h:FacingCoverLegend selection".
    std::string text;
    const EditorDecoratorStack* editing = part.GetEditorStack();
    // The walk goes inward through GetDecorated and stops at the first area that is not a
    // RenderableDecorator, or at null.
    for (PrintableArea* area = part.GetStack()->GetOutermost(); area;) {
        auto* decorator = dynamic_cast<RenderableDecorator*>(area);
        if (!decorator)
            break;
        text += " ";
        if (auto* legend = dynamic_cast<LegendDecorator*>(decorator)) {
            text += dynamic_cast<VerticalLegendDecorator*>(legend) ? "v:" : "h:";
            text += ClassOf(legend->GetStrategy());
            // The "+reg" mark is added only when the editing stack exists and holds this very
            // legend object.
            if (editing && editing->GetLegend() == legend)
                text += "+reg";
        } else if (dynamic_cast<SelectionDecorator*>(decorator)) {
            text += "selection";
        } else if (auto* renderer = dynamic_cast<CalendarDecorator*>(decorator)) {
            // The renderer's fit flag follows "@", as in "CalendarRenderer2@1".
            text += ClassOf(*renderer) + "@" + std::to_string(renderer->GetFitFlag());
        } else {
            // Any other decorator is listed by its bare class name.
            text += ClassOf(*decorator);
        }
        area = decorator->GetDecorated();
    }
    return text;
}

// The meta kinds describe their two parts by calling Describe again, so nested recipes come out
// inside brackets.
std::string Describe(ViewRecipe& recipe)
{
    std::string text = kKindNames[recipe.GetKind()];
    switch (recipe.GetKind()) {
    case ViewRecipe::kReadonly:
    case ViewRecipe::kEditLayout:
    case ViewRecipe::kEditSingle:
        return text + " " + DescribeNavigation(*recipe.GetNavigation()) + ":" + DescribeStack(recipe);
    case ViewRecipe::kMetaEditor:
    case ViewRecipe::kMetaFacing:
        // Only MetaFacing reports its orientation: IsVertical gives "side-by-side", otherwise
        // "stacked".
        if (recipe.GetKind() == ViewRecipe::kMetaFacing)
            text += recipe.IsVertical() ? " side-by-side" : " stacked";
        text += recipe.IsOwning() ? " owning" : " not-owning";
        // The parts are reached through const pointers, but describing a navigation moves its
        // current unit, so the const is removed.
        return text + " [" + Describe(const_cast<ViewRecipe&>(*recipe.GetFirst())) + " | " +
               Describe(const_cast<ViewRecipe&>(*recipe.GetSecond())) + "]";
    default:
        // The remaining kinds (the overviews) add "stacked" only when they are vertical.
        return recipe.IsVertical() ? text + " stacked" : text;
    }
}

// A null recipe is written as "none", which is what products without an overview expect.
std::string DescribeOrNone(ViewRecipe::Ptr recipe)
{
    return recipe ? Describe(*recipe) : "none";
}

using WorkModeRecipeGuiTest = WorkModeTest;

} // namespace

TEST_F(WorkModeRecipeGuiTest, InfoAndDescriptionOfEveryDemoProduct)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        const char* info;
        const char* description;
    } cases[] = {
        {"A4-hoch", "hard", 24, "Bindung: Hardcover\nFormat: Fotobuch A4 Hochformat\nSeiten: 24\n",
         "Lorvanta Fotobuch A4 Hochformat, Hardcover, 24 Seiten"},
        {"quadrat-30", "soft", 28, "Bindung: Softcover\nFormat: Fotobuch 30 × 30 cm\nSeiten: 28\n",
         "Lorvanta Fotobuch 30 × 30 cm, Softcover, 28 Seiten"},
        {"postkarte-a6", "keine", 0, "Format: Postkarte A6\n", "Ohne Postkarte A6"},
        {"grusskarte-a6", "keine", 0, "Format: Grußkarte A6\n", "Ohne Grußkarte A6"},
        {"klappkarte-a6", "keine", 0, "Format: Klappkarte A6\n", "Ohne Klappkarte A6"},
        {"flipchart-a5", "schwarz", 0, "Format: Flipchart A5\n", "Flipchart A5 Schwarzer Aufsteller"},
        {"leinwand-30x20", "2cm", 0, "Format: Leinwand 30 × 20 cm\n", "Leinwand Leinwand 30 × 20 cm, Rahmen Keilrahmen 2 cm"},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open(c.layout, c.cover, c.pages);
        const Book& book = *document.GetBook();
        // Both texts come from the work mode of the document's product type, and the book is
        // passed in explicitly.
        EXPECT_EQ(ModeOf(document).GetInfoText(book), wxString::FromUTF8(c.info)) << c.layout;
        EXPECT_EQ(ModeOf(document).GetDescription(book), wxString::FromUTF8(c.description)) << c.layout;
    }
}

// The start month counts from 0 for January and is taken modulo 12.
TEST_F(WorkModeRecipeGuiTest, CalendarDescriptionNamesYearAndStartMonth)
{
    // A month of 14 wraps to 2, the third month, so the start is March (März).
    const struct {
        unsigned year;
        unsigned month;
        const char* description;
    } cases[] = {
        {2025, 11, "Wandkalender A3, 2025 ab Dezember"},
        {2026, 0, "Wandkalender A3, 2026 ab Januar"},
        {2026, 14, "Wandkalender A3, 2026 ab März"},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open("wand-a3", "Spiralbindung", 12);
        BookRoot& root = document.GetBook()->GetRoot();
        // The year and month are changed on the root after the document is opened and before the
        // mode is asked.
        root.SetYear(c.year);
        root.SetMonth(c.month);
        EXPECT_EQ(ModeOf(document).GetDescription(*document.GetBook()), wxString::FromUTF8(c.description));
        // The info text stays the same whatever year and month are set.
        EXPECT_EQ(ModeOf(document).GetInfoText(*document.GetBook()), "Format: Wandkalender A3\nSeiten: 12\n");
    }
}

TEST_F(WorkModeRecipeGuiTest, NavigatorCodesFollowKindAndCover)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        int code;
        bool limited;
    } cases[] = {
        {"A4-hoch", "hard", 24, 0, false},        {"A4-hoch", "heft", 24, 0, false},
        {"wand-a3", "Spiralbindung", 12, 0, false}, {"tisch-a5", "Spiralbindung", 12, 0, false},
        {"leinwand-30x20", "keine", 0, 1, true},  {"flipchart-a4", "weiss", 0, 1, true},
        {"postkarte-a6", "keine", 0, 1, true},    {"grusskarte-a6", "keine", 0, 3, true},
        {"klappkarte-a6", "keine", 0, 2, true},   {"klappkarte-hoch", "senkrecht", 0, 4, true},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open(c.layout, c.cover, c.pages);
        // Each case fails with its layout and cover named.
        EXPECT_EQ(ModeOf(document).GetNavigatorLayout(*document.GetBook()), c.code) << c.layout << " " << c.cover;
    }
}

// Every demo layout and cover type (and the folding card with a vertical
// cover the demo lacks): which view classes, navigations, legends and
// renderers the previews and the editing views are made of. Decorators are
// listed from the outside in.
TEST_F(WorkModeRecipeGuiTest, ComposesTheViewsOfEveryProduct)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        const char* variant;
        const char* preview;
        const char* edit;
    } cases[] = {
        {"A4-hoch", "hard", 24, "",
         "MetaEditor owning [Readonly CoverNavigation/1: h:FacingCoverLegend | "
         "Readonly FacingCoverNavigation/13: h:FacingPageNumberLegend]",
         "MetaEditor not-owning [EditLayout CoverNavigation/1: h:FacingCoverLegend selection | "
         "EditLayout FacingCoverNavigation/13: h:FacingPageNumberLegend selection]"},
        {"A4-hoch", "layflat", 24, "",
         "MetaEditor owning [Readonly CoverNavigation/1: h:FacingCoverLegend | "
         "Readonly FacingNavigation/12: h:FacingPageNumberLegend]",
         "MetaEditor not-owning [EditLayout CoverNavigation/1: h:FacingCoverLegend selection | "
         "EditLayout FacingNavigation/12: h:FacingPageNumberLegend selection]"},
        {"wand-a3", "Spiralbindung", 12, "Grossschrift",
         "MetaEditor owning [Readonly PhysicalNavigation/1: h:SingleCoverLegend | "
         "Readonly PhysicalNavigation/12: h:MonthNameLegend CalendarRenderer2@1]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/12: h:MonthNameLegend selection CalendarRenderer2@1]"},
        {"tisch-a5", "Spiralbindung", 12, "",
         "MetaEditor owning [Readonly PhysicalNavigation/1: h:SingleCoverLegend | "
         "Readonly FacingCalendarNavigation/12: v:MonthNameLegend CalendarRenderer4@1]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditLayout FacingCalendarNavigation/12: v:MonthNameLegend selection CalendarRenderer4@1]"},
        {"leinwand-60x40", "4cm", 0, "", "Readonly PhysicalNavigation/1: h:SingleCoverLegend",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/0: h:SinglePageNumberLegend selection]"},
        {"postkarte-quadrat", "keine", 0, "",
         "MetaFacing stacked owning [Readonly PhysicalNavigation/2: h:SingleCoverLegend | "
         "Readonly PhysicalNavigation/2@1: h:SingleCoverLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/0: h:SinglePageNumberLegend selection]"},
        {"grusskarte-a6", "keine", 0, "",
         "MetaFacing stacked owning [Readonly PhysicalNavigation/2: h:SingleCoverLegend | "
         "Readonly PhysicalNavigation/2@1: h:SingleCoverLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/2: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/0: h:SinglePageNumberLegend selection]"},
        {"klappkarte-a6", "keine", 0, "",
         "MetaFacing stacked owning [Readonly CoverNavigation/1: h:FacingCoverLegend | "
         "Readonly FacingNavigation/1: h:FacingInnerLegend]",
         "MetaEditor not-owning [EditLayout CoverNavigation/1: h:FacingCoverLegend+reg selection | "
         "EditLayout FacingNavigation/1: h:FacingInnerLegend selection]"},
        {"klappkarte-hoch", "senkrecht", 0, "",
         "MetaFacing side-by-side owning [Readonly CoverNavigation/1: v:FacingCoverLegend | "
         "Readonly FacingNavigation/1: v:FacingInnerLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/2 turned: h:SingleCoverLegend+reg selection | "
         "EditLayout FacingNavigation/1: v:FacingInnerLegend+reg selection]"},
        {"flipchart-a5", "weiss", 0, "",
         "Readonly PhysicalNavigation/2: h:SingleCoverLegend",
         "EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection"},
    };
    for (const auto& c : cases) {
        // The variant matters only for the wall calendar, where "Grossschrift" picks its renderer;
        // the other cases pass an empty one.
        BookDocument& document = Open(c.layout, c.cover, c.pages, c.variant);
        const WorkMode& mode = ModeOf(document);
        // A null plan is written as "none", so a product without a preview would show up as a
        // mismatch.
        EXPECT_EQ(DescribeOrNone(mode.PlanPreviewView(document)), c.preview) << c.layout << " " << c.cover;
        EXPECT_EQ(DescribeOrNone(mode.PlanEditView(document)), c.edit) << c.layout << " " << c.cover;
    }
}

TEST_F(WorkModeRecipeGuiTest, OnlyBooksAndCalendarsHaveAnOverview)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        const char* overview;
    } cases[] = {
        {"A4-hoch", "hard", 24, "MultiFacing"},         {"quadrat-30", "soft", 24, "MultiFacing"},
        {"wand-a3", "Spiralbindung", 12, "MultiSingle"}, {"tisch-a5", "Spiralbindung", 12, "MultiFacingCalendar"},
        {"leinwand-30x20", "keine", 0, "none"},         {"postkarte-a6", "keine", 0, "none"},
        {"grusskarte-a6", "keine", 0, "none"},          {"klappkarte-a6", "keine", 0, "none"},
        {"flipchart-a4", "weiss", 0, "none"},
    };
    for (const auto& c : cases) {
        BookDocument& document = Open(c.layout, c.cover, c.pages);
        // Books give MultiFacing, the wall calendar MultiSingle, and the desk calendar
        // MultiFacingCalendar; every card, canvas and flipchart gives none.
        EXPECT_EQ(DescribeOrNone(ModeOf(document).PlanOverviewView(document)), c.overview) << c.layout;
    }
}

// A layout variant whose module names no registered renderer (unknown or
// empty) gives the calendar's views without the grid, legends and
// selection still in place.
TEST_F(WorkModeRecipeGuiTest, CalendarWithoutRegisteredRendererHasNoGrid)
{
    const struct {
        const char* layout;
        const char* cover;
        const char* variant;
        const char* preview;
        const char* edit;
    } cases[] = {
        {"kalender-fremd", "senkrecht", "cal99",
         "MetaEditor owning [Readonly PhysicalNavigation/1: h:SingleCoverLegend | "
         "Readonly PhysicalNavigation/12: h:MonthNameLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/12: h:MonthNameLegend selection]"},
        {"kalender-fremd", "senkrecht", "leer",
         "MetaEditor owning [Readonly PhysicalNavigation/1: h:SingleCoverLegend | "
         "Readonly PhysicalNavigation/12: h:MonthNameLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditSingle PhysicalNavigation/12: h:MonthNameLegend selection]"},
        {"kalender-fremd-quer", "senkrecht", "cal99",
         "MetaEditor owning [Readonly PhysicalNavigation/1: h:SingleCoverLegend | "
         "Readonly FacingCalendarNavigation/12: v:MonthNameLegend]",
         "MetaEditor not-owning [EditSingle PhysicalNavigation/1: h:SingleCoverLegend selection | "
         "EditLayout FacingCalendarNavigation/12: v:MonthNameLegend selection]"},
    };
    for (const auto& c : cases) {
        // Every case opens with 12 pages.
        BookDocument& document = Open(c.layout, c.cover, 12, c.variant);
        // This makes sure the "leer" variant really carries an empty module, as MakeOddLayout
        // named it, so the second case tests the empty module and not an unknown one.
        ASSERT_EQ(document.GetBook()->GetRoot().GetLayoutVariant()->GetModule(), c.variant == std::string("leer") ? "" : c.variant);
        const WorkMode& mode = ModeOf(document);
        EXPECT_EQ(DescribeOrNone(mode.PlanPreviewView(document)), c.preview) << c.layout << " " << c.variant;
        EXPECT_EQ(DescribeOrNone(mode.PlanEditView(document)), c.edit) << c.layout << " " << c.variant;
    }
}
