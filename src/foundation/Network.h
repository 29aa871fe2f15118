// Start and end of the network stack, and the system's HTTP proxy that every
// transfer object receives when it is made.
#pragma once

#include <wx/string.h>

// Called once on the GUI thread at start-up, before any transfer object exists.
void InitNetwork();
// Called once on the GUI thread at shut-down, after every transfer has ended.
void CleanupNetwork();
// "host:port" of the system's HTTP proxy, or empty when there is none or the
// setting cannot be read. Looked up on the first call only: later changes of
// the setting are not seen for the rest of the run. GUI thread only.
const wxString& GetSystemHttpProxy();
