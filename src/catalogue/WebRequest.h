// How a web-service request of the catalogue (a plain GET of one address) is
// run. The application installs a runner that shows the modal download
// dialog while the answer arrives; without a runner every request fails.
// GUI thread only.
#pragma once

#include <wx/string.h>

#include <functional>

class URL;

// Downloads the address into a new file and answers its path (the caller
// owns the file), or an empty text when the request failed or was cancelled.
using WebRequestRunner = std::function<wxString(const URL& url)>;

// Replaces the runner; an empty one makes every request fail.
void SetWebRequestRunner(WebRequestRunner runner);
wxString RunWebRequest(const URL& url);
