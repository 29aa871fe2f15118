// One day of a month as the line renderer lays it out: what it shows and how
// wide its number is. A DayInfoList holds the days of one month in order.
#pragma once

#include <wx/string.h>

#include <vector>

struct DayInfo {
    int day = 0;         // of the month, 1 to 31
    wxString week;       // the ISO 8601 week number as text
    int weekday = 0;     // 0 Sunday to 6 Saturday
    wxString dayText;    // the day as text
    wxString holiday;    // the holiday's name; empty on an ordinary day
    int width = 0;       // of dayText in its font, in layout units
};

using DayInfoList = std::vector<DayInfo>;
