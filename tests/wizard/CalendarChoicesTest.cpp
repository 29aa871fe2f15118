/*
 * Checks CalendarChoices' year list and German month names against fixed dates. Also checks that
 * WizardClock can be pinned to a day and freed again with an invalid date.
 */
#include "wizard/CalendarChoices.h"
#include "wizard/WizardClock.h"

#include <gtest/gtest.h>

namespace {

struct YearCase {
    wxDateTime::wxDateTime_t day;
    wxDateTime::Month month;
    const char* first;
    const char* last;
};

TEST(CalendarChoicesTest, OffersTenYearsFromThisOrFromJulyTheNextYear)
{
    // 30 June and 1 July bracket the switch: the list starts in 2025 up to June, and in 2026 from
    // July on.
    const YearCase cases[] = {
        {1, wxDateTime::Jan, "2025", "2034"},
        {15, wxDateTime::Jun, "2025", "2034"},
        {30, wxDateTime::Jun, "2025", "2034"},
        {1, wxDateTime::Jul, "2026", "2035"},
        {31, wxDateTime::Dec, "2026", "2035"},
    };
    for (const YearCase& c : cases) {
        const wxArrayString years = CalendarChoices::YearsFrom(wxDateTime(c.day, c.month, 2025));
        ASSERT_EQ(10u, years.size());
        // month + 1 turns wxDateTime's zero-based month into the calendar number for the failure
        // message.
        EXPECT_EQ(c.first, years.front()) << c.day << "." << c.month + 1;
        EXPECT_EQ(c.last, years.back()) << c.day << "." << c.month + 1;
    }
}

TEST(CalendarChoicesTest, NamesTheMonthsInGermanInCalendarOrder)
{
    const wxArrayString months = CalendarChoices::MonthNames();
    ASSERT_EQ(12u, months.size());
    EXPECT_EQ("Januar", months[0]);
    EXPECT_EQ(wxString::FromUTF8("März"), months[2]);
    EXPECT_EQ("Dezember", months[11]);
}

TEST(CalendarChoicesTest, TheWizardClockCanBeFixedAndReleased)
{
    WizardClock::SetToday(wxDateTime(1, wxDateTime::Jul, 2025));
    EXPECT_EQ("2026", CalendarChoices::YearsFrom(WizardClock::Today()).front());
    // A default wxDateTime is invalid; after it, Today() follows the real date again.
    WizardClock::SetToday(wxDateTime());
    EXPECT_EQ(wxDateTime::Today(), WizardClock::Today());
}

} // namespace
