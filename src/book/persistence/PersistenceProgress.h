// The window side of loading and saving: while a persistence thread runs,
// the GUI thread shows a pulsing, application-modal progress dialog and
// keeps the toolkit's events flowing.
#pragma once

#include <wx/string.h>

class PersistenceThread;

// Starts the thread, pulses the dialog (no parent, range 8, the position
// advancing every 500 ms) until the thread ended, joins it and lets the
// dialog hide. A thread that cannot be started runs on the calling thread.
void RunWithProgress(PersistenceThread& thread, const wxString& title, const wxString& message);
