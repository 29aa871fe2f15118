// Where a box that the editing dialogs grow may reach.
#pragma once

#include <wx/gdicmn.h>

class Element;

// In the box's page's units: its page, or the whole spread when the spread
// shows two pages (for the right page it starts left of the page's origin).
// A box in no page may not move: its own rectangle.
wxRect ElementGrowthLimit(const Element& element);
