// The calendar's dates, names, week numbers and holidays. The build runs these
// tests once more in time zones whose clocks change (see CMakeLists.txt): the
// results must not depend on the zone.
#include "book/calendar/CalendarDates.h"
#include "book/calendar/Holiday.h"
#include "support/RunTool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
// month uses the toolkit's enumeration counted from 0, while FirstDayOfMonth and ToWxMonth take
// months counted from 1.
struct Day {
    int day;
    wxDateTime::Month month;
    int year;
};

std::string Describe(const wxDateTime& date)
{
    // An invalid date prints as "invalid" rather than being formatted.
    return date.IsValid() ? date.Format("%Y-%m-%d %H:%M").utf8_string() : std::string("invalid");
}

std::string Describe(const Day& day)
{
    // Described at 12:00 of that day.
    return Describe(wxDateTime(day.day, day.month, day.year, 12));
}

// Whether a date-time lies on the given calendar day in local time.
testing::AssertionResult IsOn(const wxDateTime& date, const Day& day)
{
    // Only day, month and year in local time are compared. The time of day is ignored, and an
    // invalid date always fails.
    if (date.IsValid() && date.GetDay() == day.day && date.GetMonth() == day.month && date.GetYear() == day.year)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(date) << " is not on " << Describe(day);
}

// Whether a date-time is the start of its day: midnight, or one o'clock where
// the clocks skip midnight (the toolkit also gives one o'clock for 1 to 19
// January 2038 in zones with summer time in January, a date it converts
// without the C library but reads back with it).
testing::AssertionResult StartsItsDay(const wxDateTime& date)
{
    // Hour 0 or 1 is accepted, but minutes, seconds and milliseconds must all be zero.
    if (date.GetHour() <= 1 && date.GetMinute() == 0 && date.GetSecond() == 0 && date.GetMillisecond() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(date) << " is not the start of its day";
}

// The month after (year, month counted from 1), by counting months.
void StepMonth(int& year, int& month, int step)
{
    // Handles single steps of +1 or -1 only: 13 wraps to January of the next year and 0 to
    // December of the year before.
    month += step;
    if (month == 13) {
        month = 1;
        ++year;
    } else if (month == 0) {
        month = 12;
        --year;
    }
}

// Easter Sunday of a year as ncal prints it: "MM/DD/YY".
Day EasterByNcal(int year)
{
    std::string output;
    // LC_ALL=C keeps the output format the same whatever locale the tests run under.
    const int status = RunTool({"env", "LC_ALL=C", "ncal", "-e", std::to_string(year)}, {}, &output);
    // A failing tool or a short output gives Inv_Month, which the caller asserts against. The year
    // always comes from the argument, never from the two-digit year printed.
    if (status != 0 || output.size() < 5)
        return {0, wxDateTime::Inv_Month, year};
    // The month is read at offsets 0 to 1 and the day at 3 to 4, and the month is turned into the
    // toolkit's count from 0.
    const int month = std::atoi(output.substr(0, 2).c_str());
    const int day = std::atoi(output.substr(3, 2).c_str());
    return {day, static_cast<wxDateTime::Month>(month - 1), year};
}

std::vector<std::string> HolidaysOfYear(int year)
{
    // Lists every holiday of the year in date order as "DD.MM. name kind", with the kind printed
    // as its number.
    std::vector<std::string> found;
    for (int month = 1; month <= 12; ++month) {
        for (const wxDateTime& day : GetDaysOfMonth(FirstDayOfMonth(month, year))) {
            const Holiday& holiday = GetHolidayName(day);
            if (holiday.GetKind() != Holiday::kNoHoliday)
                found.push_back(day.Format("%d.%m. ").utf8_string() + holiday.GetName().utf8_string() + " " +
                                std::to_string(holiday.GetKind()));
        }
    }
    return found;
}
}

TEST(CalendarDatesTest, GermanNamesFollowTheToolkitsNumbering)
{
    // Indexes 0 to 11 and 0 to 6 match the toolkit's enumerations, so values from GetMonth and
    // GetWeekDay can be passed in directly, as below.
    wxString months, shortMonths, weekdays, shortWeekdays;
    for (int month = 0; month < 12; ++month) {
        months << GetMonthName(month) << ",";
        shortMonths << GetShortMonthName(month) << ",";
    }
    for (int weekday = 0; weekday < 7; ++weekday) {
        weekdays << GetWeekdayName(weekday) << ",";
        shortWeekdays << GetShortWeekdayName(weekday) << ",";
    }
    EXPECT_EQ(months, wxString(L"Januar,Februar,M\u00e4rz,April,Mai,Juni,Juli,August,September,Oktober,November,"
                               L"Dezember,"));
    EXPECT_EQ(shortMonths, wxString(L"Jan,Feb,M\u00e4r,Apr,Mai,Jun,Jul,Aug,Sep,Okt,Nov,Dez,"));
    EXPECT_EQ(weekdays, "Sonntag,Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,");
    EXPECT_EQ(shortWeekdays, "So,Mo,Di,Mi,Do,Fr,Sa,");

    // 13 December 2026 is a Sunday, 1 July 2026 a Wednesday.
    EXPECT_EQ(GetWeekdayName(wxDateTime(13, wxDateTime::Dec, 2026).GetWeekDay()), "Sonntag");
    EXPECT_EQ(GetShortWeekdayName(wxDateTime(1, wxDateTime::Jul, 2026).GetWeekDay()), "Mi");
    EXPECT_EQ(GetMonthName(wxDateTime(1, wxDateTime::Mar, 2026).GetMonth()), L"M\u00e4rz");

    // ToWxMonth counts from 1 and wraps 13 to January. ToWxWeekday takes Sunday as 0 and wraps 7
    // to Sunday.
    EXPECT_EQ(ToWxMonth(1), wxDateTime::Jan);
    EXPECT_EQ(ToWxMonth(12), wxDateTime::Dec);
    EXPECT_EQ(ToWxMonth(13), wxDateTime::Jan);
    EXPECT_EQ(ToWxWeekday(0), wxDateTime::Sun);
    EXPECT_EQ(ToWxWeekday(6), wxDateTime::Sat);
    EXPECT_EQ(ToWxWeekday(7), wxDateTime::Sun);
}

TEST(CalendarDatesTest, FirstDayOfMonthCarriesMonthNumbersIntoTheYears)
{
    // Month numbers outside 1 to 12 carry into the year. For example, -12 gives year 2025 +
    // floor(-13 / 12) = 2023 and month (-13 mod 12) + 1 = 12, December.
    const struct {
        int month;
        int year;
        Day expected;
    } cases[] = {
        {1, 2025, {1, wxDateTime::Jan, 2025}},   {12, 2025, {1, wxDateTime::Dec, 2025}},
        {13, 2025, {1, wxDateTime::Jan, 2026}},  {0, 2025, {1, wxDateTime::Dec, 2024}},
        {-12, 2025, {1, wxDateTime::Dec, 2023}}, {25, 2025, {1, wxDateTime::Jan, 2027}},
        {-11, 2025, {1, wxDateTime::Jan, 2024}}, {24, 2025, {1, wxDateTime::Dec, 2026}},
        {3, 2100, {1, wxDateTime::Mar, 2100}},   {11, 2026, {1, wxDateTime::Nov, 2026}},
    };
    for (const auto& c : cases) {
        const wxDateTime first = FirstDayOfMonth(c.month, c.year);
        EXPECT_TRUE(IsOn(first, c.expected)) << "month " << c.month << " of " << c.year;
        EXPECT_TRUE(StartsItsDay(first));
    }

    // Month by month from January 2000 in both directions: every number over
    // a hundred years either way lands on the month that counting reaches.
    for (int step : {1, -1}) {
        // Counting runs alongside n: n = 1 is January 2000, n = 0 is December 1999, and n = 1201
        // is January 2100.
        int year = 2000;
        int month = 1;
        // 1 + step * 1201 is one past the last number, so 1201 month numbers are checked in each
        // direction, down to January 1900 for n = -1199.
        for (int n = 1; n != 1 + step * 1201; n += step) {
            const wxDateTime first = FirstDayOfMonth(n, 2000);
            ASSERT_TRUE(IsOn(first, {1, static_cast<wxDateTime::Month>(month - 1), year})) << "month number " << n;
            ASSERT_TRUE(StartsItsDay(first)) << "month number " << n;
            StepMonth(year, month, step);
        }
    }

    // Far out: year + floor((n - 1) / 12), month (n - 1) mod 12 + 1.
    EXPECT_TRUE(IsOn(FirstDayOfMonth(-23999, 2025), {1, wxDateTime::Jan, 25}));
    EXPECT_TRUE(IsOn(FirstDayOfMonth(-24000, 2025), {1, wxDateTime::Dec, 24}));
    // 96000 / 12 = 8000 years on from 2025, remainder 0, so January 10025.
    EXPECT_TRUE(IsOn(FirstDayOfMonth(96001, 2025), {1, wxDateTime::Jan, 10025}));
    // n - 1 = -2147483649 lies below the int range. Its floor over 12 is -178956971, giving year
    // 1, and its remainder is 3, giving April.
    EXPECT_TRUE(IsOn(FirstDayOfMonth(INT_MIN, 178956972), {1, wxDateTime::Apr, 1}));
    // n - 1 = 2147483646 gives 178956970 years, so year 1, and the remainder 6 gives July.
    EXPECT_TRUE(IsOn(FirstDayOfMonth(INT_MAX, -178956969), {1, wxDateTime::Jul, 1}));
}

// A book file's "year" and "month" are any unsigned numbers; "-1" reads as the
// all-ones value.
TEST(CalendarDatesTest, CalendarMonthStaysWithinTheDateRangeForAnyOptions)
{
    // The all-ones unsigned long. Where unsigned long has 64 bits it differs from 4294967295ul, so
    // both values appear below.
    const unsigned long kMinus1 = static_cast<unsigned long>(-1);
    // month counts from 0 and is added to offset, so {2025, 0, 1} is January 2025 and {2025, 0, 0}
    // is December 2024. Inputs that would leave the range land on a month of 1583 or 9999.
    const struct {
        unsigned long year;
        unsigned long month;
        unsigned long offset;
        Day expected;
    } cases[] = {
        {2025, 0, 1, {1, wxDateTime::Jan, 2025}},
        {2025, 11, 1, {1, wxDateTime::Dec, 2025}},
        {2025, 11, 2, {1, wxDateTime::Jan, 2026}},
        {2025, 0, 0, {1, wxDateTime::Dec, 2024}},
        {2025, 9, 15, {1, wxDateTime::Dec, 2026}},
        {2025, 4294967295ul, 1, {1, wxDateTime::Apr, 9999}},
        {2025, kMinus1, 1, {1, wxDateTime::Apr, 9999}},
        {2025, kMinus1, kMinus1, {1, wxDateTime::Jun, 9999}},
        {kMinus1, 0, 1, {1, wxDateTime::Jan, 9999}},
        {4294967295ul, 5, 3, {1, wxDateTime::Aug, 9999}},
        {0, 0, 1, {1, wxDateTime::Jan, 1583}},
        {0, 0, 0, {1, wxDateTime::Dec, 1583}},
        {10000, 0, 0, {1, wxDateTime::Dec, 9999}},
        {1583, 0, 1, {1, wxDateTime::Jan, 1583}},
    };
    for (const auto& c : cases) {
        const wxDateTime first = FirstDayOfCalendarMonth(c.year, c.month, c.offset);
        EXPECT_TRUE(IsOn(first, c.expected)) << c.year << ", " << c.month << ", " << c.offset;
        // A non-empty day list shows that the date returned is valid.
        EXPECT_FALSE(GetDaysOfMonth(first).empty());
    }

    // Within the range it is the month FirstDayOfMonth gives.
    for (unsigned long month = 0; month < 12; ++month) {
        for (unsigned long offset = 0; offset < 40; ++offset) {
            const wxDateTime expected = FirstDayOfMonth(static_cast<int>(month + offset), 2025);
            ASSERT_EQ(FirstDayOfCalendarMonth(2025, month, offset), expected) << month << " + " << offset;
        }
    }
}

TEST(CalendarDatesTest, DaysOfAMonthFollowEachOtherOneCalendarDayApart)
{
    // Lengths of a common year. The years below include 1900 and 2100, which are not leap years,
    // and 2000, which is.
    const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const struct {
        int year;
        bool leap;
    } years[] = {{1900, false}, {2000, true}, {2024, true}, {2025, false}, {2026, false}, {2038, false},
                 {2100, false}};
    for (const auto& y : years) {
        for (int month = 1; month <= 12; ++month) {
            const std::vector<wxDateTime> days = GetDaysOfMonth(FirstDayOfMonth(month, y.year));
            const int length = kLengths[month - 1] + (month == 2 && y.leap ? 1 : 0);
            ASSERT_EQ(static_cast<int>(days.size()), length) << "month " << month << " of " << y.year;
            for (int i = 0; i < length; ++i) {
                ASSERT_TRUE(IsOn(days[i], {i + 1, ToWxMonth(month), y.year}));
                ASSERT_TRUE(StartsItsDay(days[i]));
                // Weekdays advance by one and wrap modulo 7, from Saturday (6) to Sunday (0).
                ASSERT_EQ(days[i].GetWeekDay(), (days[0].GetWeekDay() + i) % 7) << Describe(days[i]);
            }
        }
    }

    // A date inside the month gives only the days from it to the month's end, and keeps its time
    // of day: 29 February 2024 at 18:30 gives one date at hour 18.
    const std::vector<wxDateTime> rest = GetDaysOfMonth(wxDateTime(29, wxDateTime::Feb, 2024, 18, 30));
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].GetHour(), 18);
}

TEST(CalendarDatesTest, WeekNumbersAtYearBoundariesFollowIso8601)
{
    // Years whose 1 January falls on every weekday, each with the days around it.
    const struct {
        Day date;
        int week;
    } cases[] = {
        {{31, wxDateTime::Dec, 2017}, 52}, {{1, wxDateTime::Jan, 2018}, 1},  // Monday
        {{31, wxDateTime::Dec, 2018}, 1},  {{1, wxDateTime::Jan, 2019}, 1},  // Tuesday
        {{29, wxDateTime::Dec, 2019}, 52}, {{30, wxDateTime::Dec, 2019}, 1},
        {{1, wxDateTime::Jan, 2020}, 1},                                     // Wednesday
        {{28, wxDateTime::Dec, 2014}, 52}, {{29, wxDateTime::Dec, 2014}, 1},
        {{1, wxDateTime::Jan, 2015}, 1},                                     // Thursday
        {{31, wxDateTime::Dec, 2015}, 53}, {{1, wxDateTime::Jan, 2016}, 53}, // Friday
        {{3, wxDateTime::Jan, 2016}, 53},  {{4, wxDateTime::Jan, 2016}, 1},
        {{31, wxDateTime::Dec, 2021}, 52}, {{1, wxDateTime::Jan, 2022}, 52}, // Saturday
        {{2, wxDateTime::Jan, 2022}, 52},  {{3, wxDateTime::Jan, 2022}, 1},
        {{31, wxDateTime::Dec, 2016}, 52}, {{1, wxDateTime::Jan, 2017}, 52}, // Sunday
        {{2, wxDateTime::Jan, 2017}, 1},
        // A leap year from a Wednesday and a common year from a Thursday have 53 weeks.
        {{31, wxDateTime::Dec, 2020}, 53}, {{3, wxDateTime::Jan, 2021}, 53}, {{4, wxDateTime::Jan, 2021}, 1},
        {{31, wxDateTime::Dec, 2026}, 53}, {{3, wxDateTime::Jan, 2027}, 53}, {{4, wxDateTime::Jan, 2027}, 1},
        // Beyond the range of 32-bit time values.
        {{31, wxDateTime::Dec, 1899}, 52}, {{1, wxDateTime::Jan, 1900}, 1},
        {{31, wxDateTime::Dec, 2037}, 53}, {{3, wxDateTime::Jan, 2038}, 53}, {{4, wxDateTime::Jan, 2038}, 1},
        {{1, wxDateTime::Jan, 2040}, 52},  {{2, wxDateTime::Jan, 2040}, 1},
        {{31, wxDateTime::Dec, 2099}, 53}, {{1, wxDateTime::Jan, 2100}, 53}, {{4, wxDateTime::Jan, 2100}, 1},
        {{15, wxDateTime::Jun, 2026}, 25},
    };
    for (const auto& c : cases) {
        // Each date is checked at midnight and at noon, so the week number must not depend on the
        // time of day.
        for (int hour : {0, 12}) {
            const wxDateTime date(c.date.day, c.date.month, c.date.year, hour);
            EXPECT_EQ(GetWeekNumber(date), c.week) << Describe(date);
        }
    }
}

TEST(CalendarDatesTest, GoodFridayIsTwoDaysBeforeNcalsEasterFrom1900To2200)
{
    for (int year = 1900; year <= 2200; ++year) {
        const Day easter = EasterByNcal(year);
        ASSERT_NE(easter.month, wxDateTime::Inv_Month) << "ncal -e " << year;
        // Easter Sunday as ncal gives it, at midnight local time.
        const wxDateTime sunday(easter.day, easter.month, easter.year);
        const wxDateTime goodFriday = GetGoodFriday(year);
        ASSERT_TRUE(IsOn(goodFriday + wxDateSpan::Days(2), easter));
        ASSERT_EQ(goodFriday.GetWeekDay(), wxDateTime::Fri) << year;

        EXPECT_EQ(GetHolidayName(goodFriday).GetName(), "Karfreitag") << year;
        // Neither Holy Thursday nor Easter Sunday is a holiday here.
        EXPECT_EQ(GetHolidayName(goodFriday - wxDateSpan::Day()).GetKind(), Holiday::kNoHoliday) << year;
        EXPECT_EQ(GetHolidayName(sunday).GetKind(), Holiday::kNoHoliday) << year;
        EXPECT_EQ(GetHolidayName(sunday + wxDateSpan::Day()).GetName(), "Ostermontag") << year;
        // Ascension Day is 39 days after Easter Sunday. When it falls on 1 May, the fixed
        // holiday's name is the one given.
        const wxDateTime ascension = sunday + wxDateSpan::Days(39);
        const bool mayDay = ascension.GetMonth() == wxDateTime::May && ascension.GetDay() == 1;
        EXPECT_EQ(GetHolidayName(ascension).GetName(), mayDay ? "Maifeiertag" : "Christi Himmelfahrt") << year;
        // Whit Monday is 50 days after Easter Sunday and Corpus Christi 60.
        EXPECT_EQ(GetHolidayName(sunday + wxDateSpan::Days(50)).GetName(), "Pfingstmontag") << year;
        EXPECT_EQ(GetHolidayName(sunday + wxDateSpan::Days(60)).GetName(), "Fronleichnam") << year;
    }
}

TEST(CalendarDatesTest, EveryHolidayOfAYearWithItsKind)
{
    const std::vector<std::string> expected2025 = {
        "01.01. Neujahr 2",
        "06.01. Heilige Drei K\u00f6nige 1",
        "18.04. Karfreitag 2",
        "21.04. Ostermontag 2",
        "01.05. Maifeiertag 2",
        "29.05. Christi Himmelfahrt 2",
        "09.06. Pfingstmontag 2",
        "19.06. Fronleichnam 1",
        "15.08. Mari\u00e4 Himmelfahrt 1",
        "03.10. Tag der Deutschen Einheit 2",
        "31.10. Reformationstag 1",
        "01.11. Allerheiligen 1",
        "19.11. Bu\u00df- und Bettag 1",
        "25.12. 1. Weihnachtstag 2",
        "26.12. 2. Weihnachtstag 2",
    };
    // Fifteen holidays in date order, each with its kind as a number, 1 or 2.
    EXPECT_EQ(HolidaysOfYear(2025), expected2025);

    // In 2008 Ascension Day fell on 1 May: the fixed holiday names the day.
    // The holidays from Good Friday to Corpus Christi:
    const std::vector<std::string> expected2008 = {
        "21.03. Karfreitag 2", "24.03. Ostermontag 2", "01.05. Maifeiertag 2",
        "12.05. Pfingstmontag 2", "22.05. Fronleichnam 1",
    };
    const std::vector<std::string> found2008 = HolidaysOfYear(2008);
    // Ascension Day shares 1 May with May Day in 2008, so the year has 14 entries. Entries 2 to 6
    // follow New Year and Epiphany.
    ASSERT_EQ(found2008.size(), expected2008.size() + 9);
    EXPECT_EQ(std::vector<std::string>(found2008.begin() + 2, found2008.begin() + 7), expected2008);
}

TEST(CalendarDatesTest, HolidaysHoldAllDayAndOnlyOnTheirDay)
{
    // A holiday holds up to the last second of its day.
    EXPECT_EQ(GetHolidayName(wxDateTime(3, wxDateTime::Oct, 2026, 23, 59, 59)).GetName(),
              "Tag der Deutschen Einheit");
    EXPECT_EQ(GetHolidayName(wxDateTime(24, wxDateTime::Dec, 2026, 12)).GetKind(), Holiday::kNoHoliday);
    // A day that is no holiday has an empty name.
    EXPECT_TRUE(GetHolidayName(wxDateTime(24, wxDateTime::Dec, 2026)).GetName().empty());

    // The day of repentance is the one Wednesday from 16 to 22 November.
    for (int year = 2020; year <= 2040; ++year) {
        int found = 0;
        // 10 to 30 November covers the week of 16 to 22 and days on both sides, so a name on a
        // wrong day would be counted.
        for (int day = 10; day <= 30; ++day) {
            const wxDateTime date(day, wxDateTime::Nov, year);
            if (GetHolidayName(date).GetName() == L"Bu\u00df- und Bettag") {
                ++found;
                EXPECT_EQ(date.GetWeekDay(), wxDateTime::Wed) << Describe(date);
                EXPECT_TRUE(day >= 16 && day <= 22) << Describe(date);
            }
        }
        EXPECT_EQ(found, 1) << year;
    }
}

// Under a time zone asked for through TZ (the runs of these tests in zones
// with clock changes), the zone is in force and its clocks do change: some
// day of 2025 is not 24 hours long.
TEST(CalendarDatesTest, TimeZoneAskedForIsInForce)
{
    const char* zone = std::getenv("TZ");
    // Without TZ the test is skipped, so it only runs in the runs under a chosen zone.
    if (!zone)
        GTEST_SKIP() << "no time zone asked for";
    int changes = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::vector<wxDateTime> days = GetDaysOfMonth(FirstDayOfMonth(month, 2025));
        const wxDateTime next = FirstDayOfMonth(month + 1, 2025);
        for (size_t i = 0; i < days.size(); ++i) {
            // The last day of a month is measured against the first of the next month; for
            // December, month number 13 is January 2026.
            const wxDateTime& following = i + 1 < days.size() ? days[i + 1] : next;
            // A day of 23 or 25 hours counts as a change. A zone with summer time has one of each
            // in 2025, so two in all.
            if ((following - days[i]).GetSeconds() != 24 * 60 * 60)
                ++changes;
        }
    }
    EXPECT_EQ(changes, 2) << "TZ=" << zone;
}
