// The start of a benchmark that needs the toolkit and its display (text
// boxes size their fonts from the screen): without a display the program
// runs itself again under xvfb-run; then the toolkit starts, the
// measurement runs and the toolkit ends again. A toolkit assertion ends it.
#pragma once

#include "support/XvfbRerun.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// A toolkit assertion ends the benchmark with a message: the toolkit's own
// handler opens a modal box that nobody answers under xvfb-run.
inline void ExitOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    std::printf("toolkit assertion %s in %s (%s:%d): %s\n", static_cast<const char*>(condition.utf8_str()),
                static_cast<const char*>(function.utf8_str()), static_cast<const char*>(file.utf8_str()), line,
                static_cast<const char*>(message.utf8_str()));
    std::fflush(stdout);
    std::_Exit(1);
}

// The application object of such a benchmark (wxIMPLEMENT_APP_NO_MAIN).
class ToolkitApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// The program's exit code: 0 when measure answers that the target was met.
inline int RunWithToolkit(int argc, char** argv, const std::function<bool()>& measure)
{
    if (!RunAgainUnderXvfbWithoutDisplay(argc, argv)) {
        std::printf("xvfb-run cannot be started\n");
        return 1;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::printf("the toolkit cannot be started\n");
        return 1;
    }
    wxSetAssertHandler(ExitOnAssertion);
    const bool met = measure();
    wxEntryCleanup();
    return met ? 0 : 1;
}

}
