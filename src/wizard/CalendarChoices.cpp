/*
 * Fills the calendar year and month boxes and stores the choice in a book root. On 15 June 2024
 * the years are 2024 to 2033, from 1 July 2025 to 2034.
 */
#include "wizard/CalendarChoices.h"

#include "book/BookRoot.h"
#include "book/calendar/CalendarDates.h"
#include "wizard/WizardClock.h"

#include <wx/combobox.h>

namespace {

constexpr int kYearsOffered = 10;

} // namespace

namespace CalendarChoices {

wxArrayString YearsFrom(const wxDateTime& today)
{
    // A calendar bought in the second half of the year is for the next one.
    const int first = today.GetYear() + (today.GetMonth() <= wxDateTime::Jun ? 0 : 1);
    wxArrayString years;
    for (int i = 0; i < kYearsOffered; ++i)
        years.Add(wxString::Format("%i", first + i));
    return years;
}

wxArrayString MonthNames()
{
    wxArrayString names;
    for (int month = 1; month <= 12; ++month)
        names.Add(GetMonthName(ToWxMonth(month)));
    return names;
}

void Fill(wxComboBox* yearBox, wxComboBox* monthBox)
{
    yearBox->Set(YearsFrom(WizardClock::Today()));
    yearBox->SetValue(wxString());
    monthBox->Set(MonthNames());
    monthBox->SetValue(GetMonthName(wxDateTime::Jan));
}

unsigned ChosenMonth(const wxComboBox* monthBox)
{
    const int selection = monthBox->GetSelection();
    // No selection counts as the first month.
    return selection == wxNOT_FOUND ? 0u : static_cast<unsigned>(selection);
}

void Store(const wxString& yearText, unsigned month, BookRoot& root)
{
    unsigned long year = 0;
    // Text that is not a decimal number, or a number above 0xffffffff, is stored as year 0.
    if (!yearText.ToULong(&year, 10) || year > 0xffffffffUL)
        year = 0;
    root.SetYear(static_cast<unsigned>(year));
    root.SetMonth(month);
}

} // namespace CalendarChoices
