#include "book/calendar/CalendarDates.h"

#include "book/calendar/Holiday.h"

#include <algorithm>

namespace {
const wxString kMonthNames[] = {
    L"Januar", L"Februar", L"M\u00e4rz",     L"April",   L"Mai",      L"Juni",
    L"Juli",   L"August",  L"September", L"Oktober", L"November", L"Dezember",
};
const wxString kShortMonthNames[] = {
    L"Jan", L"Feb", L"M\u00e4r", L"Apr", L"Mai", L"Jun", L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez",
};
const wxString kWeekdayNames[] = {
    L"Sonntag", L"Montag", L"Dienstag", L"Mittwoch", L"Donnerstag", L"Freitag", L"Samstag",
};
const wxString kShortWeekdayNames[] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};

struct FixedHoliday {
    int day;
    wxDateTime::Month month;
    Holiday holiday;
};

// In the order they are tested: the first that matches a date names it.
const FixedHoliday kFixedHolidays[] = {
    {1, wxDateTime::Jan, {L"Neujahr", Holiday::kNational}},
    {6, wxDateTime::Jan, {L"Heilige Drei K\u00f6nige", Holiday::kRegional}},
    {1, wxDateTime::May, {L"Maifeiertag", Holiday::kNational}},
    {15, wxDateTime::Aug, {L"Mari\u00e4 Himmelfahrt", Holiday::kRegional}},
    {3, wxDateTime::Oct, {L"Tag der Deutschen Einheit", Holiday::kNational}},
    {31, wxDateTime::Oct, {L"Reformationstag", Holiday::kRegional}},
    {1, wxDateTime::Nov, {L"Allerheiligen", Holiday::kRegional}},
    {25, wxDateTime::Dec, {L"1. Weihnachtstag", Holiday::kNational}},
    {26, wxDateTime::Dec, {L"2. Weihnachtstag", Holiday::kNational}},
};

// The Wednesday from 16 to 22 November.
const Holiday kRepentanceDay(L"Bu\u00df- und Bettag", Holiday::kRegional);

struct MovableHoliday {
    int daysAfterGoodFriday;
    Holiday holiday;
};

const MovableHoliday kMovableHolidays[] = {
    {0, {L"Karfreitag", Holiday::kNational}},
    {3, {L"Ostermontag", Holiday::kNational}},
    {41, {L"Christi Himmelfahrt", Holiday::kNational}},
    {52, {L"Pfingstmontag", Holiday::kNational}},
    {62, {L"Fronleichnam", Holiday::kRegional}},
};

const Holiday kOrdinaryDay(wxString(), Holiday::kNoHoliday);

long long FloorDiv(long long a, long long b)
{
    const long long quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

int FloorMod(long long a, long long b)
{
    return static_cast<int>(a - FloorDiv(a, b) * b);
}

// Days from 1 March to Good Friday of a year, by Gauss's Easter rule for the
// Gregorian calendar. Divisions truncate toward zero.
int GoodFridayAfterFirstOfMarch(int year)
{
    const int century = year / 100;
    const int k = (3 * century + 3) / 4;
    const int q = -((8 * century + 13) / 25);
    const int g = year % 19;
    const int a = (19 * g + k + q + 15) % 30;
    const int d = a - a / 29 - (g / 11) * (a / 28 - a / 29);
    const int e = (year + year / 4 - k + 2) % 7;
    return 7 * ((d + e + 14) / 7) - e + 11;
}

// Days from 1 March to a day of March to December. The months from March on
// have the same lengths in every year.
int DaysAfterFirstOfMarch(const wxDateTime::Tm& day)
{
    int days = day.mday - 1;
    for (int month = wxDateTime::Mar; month < day.mon; ++month)
        days += wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month), day.year);
    return days;
}

const Holiday* FindMovableHoliday(const wxDateTime::Tm& day)
{
    if (day.mon < wxDateTime::Mar)
        return nullptr;
    const int daysAfterGoodFriday = DaysAfterFirstOfMarch(day) - GoodFridayAfterFirstOfMarch(day.year);
    for (const MovableHoliday& movable : kMovableHolidays) {
        if (movable.daysAfterGoodFriday == daysAfterGoodFriday)
            return &movable.holiday;
    }
    return nullptr;
}
}

const wxString& GetMonthName(int month)
{
    return kMonthNames[month];
}

const wxString& GetShortMonthName(int month)
{
    return kShortMonthNames[month];
}

const wxString& GetWeekdayName(int weekday)
{
    return kWeekdayNames[weekday];
}

const wxString& GetShortWeekdayName(int weekday)
{
    return kShortWeekdayNames[weekday];
}

wxDateTime::Month ToWxMonth(int month)
{
    return static_cast<wxDateTime::Month>(FloorMod(static_cast<long long>(month) - 1, 12));
}

wxDateTime::WeekDay ToWxWeekday(int weekday)
{
    return static_cast<wxDateTime::WeekDay>(FloorMod(weekday, 7));
}

wxDateTime FirstDayOfMonth(int month, int year)
{
    const long long years = FloorDiv(static_cast<long long>(month) - 1, 12);
    return wxDateTime(1, ToWxMonth(month), static_cast<int>(year + years));
}

wxDateTime FirstDayOfCalendarMonth(unsigned long startYear, unsigned long startMonth, unsigned long offset)
{
    constexpr long long kFirstYear = 1583;
    constexpr long long kLastYear = 9999;
    // Month number startMonth + offset, less one, as whole years and a rest of
    // 0 to 22 months; values beyond the last year only need to stay beyond it.
    const unsigned long wholeYears = startMonth / 12 + offset / 12;
    const long long rest = static_cast<long long>(startMonth % 12 + offset % 12) - 1;
    const auto bounded = [](unsigned long years) { return static_cast<long long>(std::min(years, 20000ul)); };
    const long long year = bounded(startYear) + bounded(wholeYears) + FloorDiv(rest, 12);
    return FirstDayOfMonth(FloorMod(rest, 12) + 1, static_cast<int>(std::clamp(year, kFirstYear, kLastYear)));
}

std::vector<wxDateTime> GetDaysOfMonth(const wxDateTime& firstDay)
{
    // Each day is made from its day number rather than by stepping from the
    // one before: the toolkit can place a midnight an hour late (where the
    // clocks skip it, and for dates it converts without the C library), and
    // steps would add those hours up.
    const wxDateTime::Tm first = firstDay.GetTm();
    const int length = wxDateTime::GetNumberOfDays(first.mon, first.year);
    std::vector<wxDateTime> days{firstDay};
    for (int day = first.mday + 1; day <= length; ++day)
        days.emplace_back(static_cast<wxDateTime::wxDateTime_t>(day), first.mon, first.year);
    return days;
}

int GetWeekNumber(const wxDateTime& date)
{
    return date.GetWeekOfYear(wxDateTime::Monday_First);
}

wxDateTime GetGoodFriday(int year)
{
    // Always from 20 March to 23 April.
    const int days = GoodFridayAfterFirstOfMarch(year);
    if (days < 31)
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(days + 1), wxDateTime::Mar, year);
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(days - 30), wxDateTime::Apr, year);
}

const Holiday& GetHolidayName(const wxDateTime& date)
{
    wxDateTime::Tm day = date.GetTm(); // its weekday is worked out on demand
    for (const FixedHoliday& fixed : kFixedHolidays) {
        if (day.mday == fixed.day && day.mon == fixed.month)
            return fixed.holiday;
    }
    if (day.mon == wxDateTime::Nov && day.GetWeekDay() == wxDateTime::Wed && day.mday > 15 && day.mday <= 22)
        return kRepentanceDay;
    if (const Holiday* movable = FindMovableHoliday(day))
        return *movable;
    return kOrdinaryDay;
}
