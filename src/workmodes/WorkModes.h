// The registry of the work modes: one instance per product kind under
// "workmode" and the kind's keyword in the object directory, where they stay
// until the program ends. GUI thread only.
#pragma once

class WorkMode;

// Registers the seven work modes in product-kind order, the photo book's
// first, and the calendar renderers the calendar's views draw with; later
// calls register nothing. Answers the photo book's work mode, the one that
// is current after start-up.
WorkMode* RegisterWorkModes();
// The work mode of product kind 0 to 6 (ProductType); null for any other
// kind or before the work modes were registered.
WorkMode* FindWorkMode(int kind);
