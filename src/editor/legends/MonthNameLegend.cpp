#include "editor/legends/MonthNameLegend.h"

#include "book/BookRoot.h"
#include "book/calendar/CalendarDates.h"
#include "editor/navigation/NavigationStrategy.h"

wxString MonthNameLegend::GetLeftText() const
{
    const BookRoot& root = GetRoot();
    // Unit u shows month number month + u + 1 (counted from 1), as the
    // calendar renderers number the page of that unit.
    const wxDateTime first = FirstDayOfCalendarMonth(root.GetYear(), root.GetMonth(), GetNavigation().GetCurrentUnit() + 1);
    return GetMonthName(first.GetMonth());
}
