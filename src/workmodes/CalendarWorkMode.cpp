/*
 * Describes the calendar to the editor. Its page count is fixed and it offers no copy-count
 * choice. It supplies labels, info and description texts, and plans its views. The preview and
 * edit views share one plan of the cover's front page and the months. A vertical cover switches
 * the months to facing calendar spreads, the layout editor and the facing-calendar overview. A
 * horizontal cover gives single pages everywhere.
 */
#include "workmodes/CalendarWorkMode.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/calendar/CalendarDates.h"
#include "book/document/BookDocument.h"
#include "editor/legends/MonthNameLegend.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/navigation/FacingCalendarNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "workmodes/NewProductWizard.h"

#include <wx/msgdlg.h>

wxIMPLEMENT_CLASS(CalendarWorkMode, WorkMode);

namespace {

// The cover's front page and the months: stacked spreads of a picture page
// over its month for a vertical cover, else single pages; read-only parts,
// or editing parts with the selection and the renderer at the insertion
// point (the editing view's guides go above it).
ViewRecipe::Ptr PlanCoverAndMonths(BookDocument& document, bool editing)
{
    Book& book = *document.GetBook();
    const bool vertical = WorkMode::HasVerticalCover(book);
    // The cover's navigation is the same for both orientations; only the months' navigation
    // depends on it.
    auto* coverNavigation = new PhysicalNavigation(book, true, true, false);
    NavigationStrategy* monthNavigation;
    if (vertical)
        monthNavigation = new FacingCalendarNavigation(book);
    else
        monthNavigation = new PhysicalNavigation(book, false, false, false);
    ViewRecipe::Ptr cover, months;
    if (editing) {
        cover = ViewRecipe::Editing(ViewRecipe::kEditSingle, coverNavigation, document);
        // The cover is always edited as a single page. The months use the layout editor only with
        // a vertical cover.
        const ViewRecipe::Kind kind = vertical ? ViewRecipe::kEditLayout : ViewRecipe::kEditSingle;
        months = ViewRecipe::Editing(kind, monthNavigation, document);
    } else {
        cover = ViewRecipe::Readonly(coverNavigation);
        months = ViewRecipe::Readonly(monthNavigation);
    }
    // SingleCoverLegend always gets false, while MonthNameLegend follows the cover's orientation.
    cover->AddLegend<SingleCoverLegend>(false);
    months->AddLegend<MonthNameLegend>(vertical);
    if (editing) {
        cover->AddSelection();
        months->AddSelection();
    }
    // The renderer is added after the selection in both modes and is told which mode it is in, so
    // the read-only preview draws the calendar too.
    months->AddCalendarRenderer(editing);
    // The last argument is true for the preview and false for the edit view.
    return ViewRecipe::Composite(ViewRecipe::kMetaEditor, std::move(cover), std::move(months), !editing);
}

} // namespace

bool CalendarWorkMode::CanChangePageCount() const
{
    return false;
}

bool CalendarWorkMode::HasCopyCountChoice() const
{
    return false;
}

wxString CalendarWorkMode::GetSaveLabel() const
{
    return wxS("Kalender speichern");
}

wxString CalendarWorkMode::GetOrderLabel() const
{
    return wxS("Kalender bestellen...");
}

wxString CalendarWorkMode::GetNewLabel() const
{
    return wxS("Neuer Kalender...");
}

wxString CalendarWorkMode::GetCountText(unsigned count) const
{
    return CountText(count, wxS("1 Kalender"), wxS("%u Kalender"));
}

wxString CalendarWorkMode::GetInfoText(const Book& book) const
{
    return wxString::Format(wxS("Format: %s\nSeiten: %u\n"), LayoutName(book), PageCount(book));
}

// The start month option counts from 0 for January.
wxString CalendarWorkMode::GetDescription(const Book& book) const
{
    const BookRoot& root = book.GetRoot();
    // The month is reduced modulo 12. For example, a stored month of 14 gives 2, which is March
    // when 0 is January. A stored 0 gives January.
    return wxString::Format(wxS("%s, %u ab %s"), LayoutName(book), root.GetYear(),
                            GetMonthName(static_cast<int>(root.GetMonth() % 12)));
}

ViewRecipe::Ptr CalendarWorkMode::PlanPreviewView(BookDocument& document) const
{
    return PlanCoverAndMonths(document, false);
}

ViewRecipe::Ptr CalendarWorkMode::PlanEditView(BookDocument& document) const
{
    return PlanCoverAndMonths(document, true);
}

ViewRecipe::Ptr CalendarWorkMode::PlanOverviewView(BookDocument& document) const
{
    // Both overviews get false as their second argument; only the kind follows the cover's
    // orientation.
    if (HasVerticalCover(BookOf(document)))
        return ViewRecipe::Overview(ViewRecipe::kMultiFacingCalendar, false);
    return ViewRecipe::Overview(ViewRecipe::kMultiSingle, false);
}

int CalendarWorkMode::GetNavigatorLayout(const Book&) const
{
    return 0;
}

Book* CalendarWorkMode::RunNewProductWizard(wxWindow* parent)
{
    return NewProductWizard::Run(ProductType::Calendar, parent);
}

bool CalendarWorkMode::CheckBeforeOrder(Book& book, wxWindow* page) const
{
    // The question asks whether to order anyway, so wxYES is passed with it. Empty front pages are
    // listed under the label for the front page.
    return AskAboutEmptyPages(book, page,
                              wxS("Es sind nicht alle Seiten gefüllt. Leere Seiten:\n%s\nMöchten Sie dennoch bestellen?"),
                              wxS("Vorderseite"), wxYES);
}
