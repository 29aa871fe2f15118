// The date services of calendars: German month and weekday names, the first
// day of a calendar's months, the days of a month, ISO 8601 week numbers and
// Germany's public holidays.
//
// Dates are the toolkit's date-times in local time. Months are numbered
// 0 January to 11 December and weekdays 0 Sunday to 6 Saturday, as wxDateTime
// numbers them. Dates move in calendar days (wxDateSpan), never in 24-hour
// spans, so that a clock change to or from daylight-saving time never shifts a
// date. The name tables are fixed before start-up; any thread may read them.
#pragma once

#include <wx/datetime.h>

#include <vector>

class Holiday;

// The German names of a month (0 to 11) and of a weekday (0 to 6). Indices are
// not checked: callers pass valid ones.
const wxString& GetMonthName(int month);
const wxString& GetShortMonthName(int month);
const wxString& GetWeekdayName(int weekday);
const wxString& GetShortWeekdayName(int weekday);

// The month index of a month counted from 1 (callers pass 1 to 12; any other
// number is taken modulo 12).
wxDateTime::Month ToWxMonth(int month);
// The weekday of a weekday number, taken modulo 7.
wxDateTime::WeekDay ToWxWeekday(int weekday);

// Day 1 of month number month (counted from 1) of year at midnight; a month
// number outside 1 to 12 carries into the years: month 13 is January of the
// next year, month 0 December of the year before.
wxDateTime FirstDayOfMonth(int month, int year);

// The first day of the month a calendar page shows: month number
// startMonth + offset (counted from 1) of startYear, as FirstDayOfMonth counts
// it. The start month and year are a calendar's options as its book file gives
// them, any unsigned number: the sum cannot overflow, and the year is held
// within 1583 (the first full Gregorian year) to 9999, so that every file
// still shows a calendar.
wxDateTime FirstDayOfCalendarMonth(unsigned long startYear, unsigned long startMonth, unsigned long offset);

// Every day from firstDay on while the month stays the same, one a calendar
// day after the other.
std::vector<wxDateTime> GetDaysOfMonth(const wxDateTime& firstDay);

// The ISO 8601 week number of a date: weeks start on Monday and week 1 holds
// the year's first Thursday, so the last days of December can be in week 1
// and the first days of January in week 52 or 53.
int GetWeekNumber(const wxDateTime& date);

// Good Friday (Easter Sunday of the Gregorian calendar less two days) of a
// year, at midnight.
wxDateTime GetGoodFriday(int year);

// The public holiday on a date, or the empty record on an ordinary day. A date
// with two holidays gets the fixed one (1 May that is also Ascension Day is
// "Maifeiertag").
const Holiday& GetHolidayName(const wxDateTime& date);
