// The order workflow: one order from the stored shopping cart through the
// order pages, in a modal dialog over parent.
#pragma once

class wxWindow;

// True when the order went through; false when it was cancelled or did not
// start.
bool RunOrderWizard(wxWindow* parent);
