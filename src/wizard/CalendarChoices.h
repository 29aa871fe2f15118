// The year and start-month boxes of the calendar pages: ten years from the
// current one (from July on, from the next one), the twelve German month
// names, and the chosen year and month written into a new calendar's root.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>

class BookRoot;
class wxComboBox;

namespace CalendarChoices {

// The ten years offered on date today, each written with "%i".
wxArrayString YearsFrom(const wxDateTime& today);
// "Januar" to "Dezember".
wxArrayString MonthNames();

// Fills the read-only boxes: the years of the wizard's today with no text
// (no year chosen), the months with the text "Januar".
void Fill(wxComboBox* yearBox, wxComboBox* monthBox);

// The month chosen in monthBox, 0 to 11; 0 (January) when none is selected.
unsigned ChosenMonth(const wxComboBox* monthBox);

// Stores yearText, read as an unsigned decimal number (0 when it is none),
// and month as the root's year and first month.
void Store(const wxString& yearText, unsigned month, BookRoot& root);

} // namespace CalendarChoices
