// The registry of the calendar renderers: one prototype of each kind under
// "calendar"/"cal1" to "cal8" in the object directory, which a product
// layout's variant names as its module. Views draw through clones. GUI
// thread only.
#pragma once

#include <wx/string.h>

class CalendarDecorator;

// Registers the eight prototypes; every later call does nothing.
void RegisterCalendarRenderers();
// The prototype registered under name; null for a name that is not
// registered (the product then shows no calendar). Clone it, never draw it.
CalendarDecorator* FindCalendarRenderer(const wxString& name);
