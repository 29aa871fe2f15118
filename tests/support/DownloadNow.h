// A plain download on the calling thread into a new temporary file, as a
// stand-in for the modal download dialog where a test has no display.
#pragma once

#include <wx/string.h>

class URL;

// The file's path (the caller deletes it), or empty after a failed download
// (the file is then gone).
wxString DownloadNow(const URL& url);
