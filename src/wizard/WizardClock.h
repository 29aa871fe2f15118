// Today's date as the new-product wizard sees it: the local date, or a date a
// test has fixed, so that the calendar pages' year lists can be checked on
// any day.
#pragma once

#include <wx/datetime.h>

namespace WizardClock {

wxDateTime Today();
// Fixes Today() at date; an invalid date returns to the local clock.
void SetToday(const wxDateTime& date);

} // namespace WizardClock
