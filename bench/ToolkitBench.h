// The start of a benchmark that needs the toolkit and its display (text
// boxes size their fonts from the screen): without a display the program
// runs itself again under xvfb-run; then the toolkit starts, the
// measurement runs and the toolkit ends again.
#pragma once

#include "support/XvfbRerun.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <functional>

namespace bench {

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
    const bool met = measure();
    wxEntryCleanup();
    return met ? 0 : 1;
}

}
