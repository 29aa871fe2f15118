// Entry point of the test executables that need a display: a real GUI
// application object is created (under Xvfb in the test run) and the tests run
// on its main thread; pending events can be dispatched with wxYield or
// wxTheApp->ProcessPendingEvents().
//
// The toolkit starts in a fixed environment, so that what a window shows does
// not depend on the desktop: the Adwaita theme, no scaling, no animations,
// the German locale and the toolkit's German messages. A toolkit assertion fails the running
// test instead of showing its dialog, and so does a modal dialog that no test
// answers (see windows/DialogAnswers.h).
#include "foundation/Utf8Codeset.h"
#include "windows/ModalDialogGuard.h"
#include "windows/ToolkitAnimations.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstdlib>

namespace {
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

void SetDesktopEnvironment()
{
    const char* const settings[][2] = {
        {"GTK_THEME", "Adwaita"}, {"GDK_SCALE", "1"}, {"GDK_DPI_SCALE", "1"},
        {"LANG", "de_DE.UTF-8"},  {"LC_ALL", "de_DE.UTF-8"},
    };
    for (const auto& setting : settings)
        setenv(setting[0], setting[1], 1);
}

// The toolkit's own texts (stock labels, its dialogs) in German.
void LoadGermanCatalog()
{
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
}

void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion \"" << condition << "\" in " << function << ": "
                                          << message;
}
}

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    SetDesktopEnvironment();
    if (!wxEntryStart(argc, argv))
        return 2;
    if (!wxTheApp->CallOnInit())
        return 2;
    TurnOffToolkitAnimations();
    LoadGermanCatalog();
    UseUtf8Codeset();
    wxSetAssertHandler(FailOnAssertion);
    // Messages go to standard error: the toolkit's own target would show
    // anything logged as a modal box at exit and hold the test program there.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    int result = 0;
    {
        ModalDialogGuard guard;
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
