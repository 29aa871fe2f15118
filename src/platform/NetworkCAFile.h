// The extra certificate authority file that every TLS transfer trusts besides
// the system's CA store: a tenant's private CA, or the test CA of the tests.
// Peers are always verified; an empty path means the system store alone.
#pragma once

#include <wx/string.h>

// Called on the GUI thread; transfers that start afterwards use the new file.
void SetNetworkCAFile(const wxString& path);
// Read by the transfer threads when a request is prepared.
wxString GetNetworkCAFile();
