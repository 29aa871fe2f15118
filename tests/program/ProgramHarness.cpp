/*
 * Runs the program's application object inside this test process, in a sandbox. The constructor
 * points HOME and the XDG folders at a temporary folder, clears the locale variables, fixes theme
 * and scale, and copies the program folder there with the local server's address. Run starts the
 * toolkit with the copy's path as argv[0] and calls the application's init. It then drives the
 * main loop with a timer that calls the test's step every 50 ms until the step returns true or the
 * time limit passes, and closes the main window. Steps use FindWindow, RunningDialog and Press to
 * reach controls in the top-level windows.
 */
#include "ProgramHarness.h"

#include "app/Application.h"
#include "dialogs/MainDialog.h"

#include "support/TestPaths.h"
#include "support/ProgramFolderCopy.h"
#include "support/windows/ModalDialogGuard.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <fstream>
#include <memory>


namespace {
// The executable the program takes for its own: the copy in the test's
// program folder.
wxString g_programPath;

class HarnessApplication : public Application
{
protected:
    // Makes the application take the copied executable for its own, so it finds the copied program
    // folder; Run sets the value before the toolkit starts.
    wxString GetProgramPath() const override { return g_programPath; }
};

void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    // Each toolkit assertion is reported as a test failure at the asserting source location.
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion \"" << condition << "\" in " << function << ": "
                                          << message;
}

// Sends the test's step every 50 ms while the main window lives; once the
// step is done, or the time is up, the window is closed as the user would.
class StepTimer : public wxTimer
{
public:
    StepTimer(Application& application, const ProgramHarness::Step& step) : m_application(application), m_step(step)
    {
        Start(50);
    }

    void Notify() override
    {
        wxWindow* window = m_application.GetMainWindow();
        // m_closing keeps Close from being called again while the window goes away; with no main
        // window, or one being deleted, no step is sent on this tick.
        if (m_closing || !window || window->IsBeingDeleted())
            return;
        const bool timeUp = m_watch.Time() > ProgramHarness::kTimeLimitMs;
        if (timeUp)
            ADD_FAILURE() << "the program's step was not done in time";
        if (!timeUp && !m_step(m_application))
            return;
        m_closing = true;
        // Passing timeUp as the force flag means a timed-out run cannot veto its close and keep
        // the loop running forever.
        window->Close(timeUp);
    }

private:
    Application& m_application;
    // Held by reference, so the step must outlive the timer; in Run the timer is a local that ends
    // before the step's caller returns.
    const ProgramHarness::Step& m_step;
    wxStopWatch m_watch;
    bool m_closing = false;
};
}

wxIMPLEMENT_APP_NO_MAIN(HarnessApplication);

ProgramHarness::ProgramHarness() : m_guard(std::make_unique<ModalDialogGuard>())
{
    const wxString home = m_dir.Path("home");
    const std::pair<const char*, std::optional<std::string>> settings[] = {
        {"HOME", home.utf8_string()},
        {"XDG_CONFIG_HOME", (home + "/.config").utf8_string()},
        {"XDG_DATA_HOME", (home + "/.local/share").utf8_string()},
        {"XDG_CACHE_HOME", (home + "/.cache").utf8_string()},
        {"LANG", std::nullopt},
        {"LC_ALL", std::nullopt},
        {"LANGUAGE", std::nullopt},
        {"GTK_THEME", "Adwaita"},
        {"GDK_SCALE", "1"},
        {"GDK_DPI_SCALE", "1"},
    };
    for (const auto& [name, value] : settings)
        m_environment.push_back(std::make_unique<ScopedEnvironmentVariable>(name, value));
    // m_ready is false if a folder, the server or the program copy failed; tests check IsReady
    // before running anything.
    m_ready = wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) &&
              wxFileName::Mkdir(m_dir.Path("documents")) && m_server.IsRunning() &&
              CopyProgramFolder(m_dir.GetPath(), m_server.Url("").BeforeLast('/'));
}

ProgramHarness::~ProgramHarness() = default;

wxString ProgramHarness::GetProgramPath() const
{
    return m_dir.Path("program/lorvanta-designer");
}

wxString ProgramHarness::UserFile(const wxString& name) const
{
    return m_dir.Path("home/.config/lorvanta/" + name);
}

wxString ProgramHarness::DocumentPath(const wxString& name) const
{
    return m_dir.Path("documents/" + name);
}

bool ProgramHarness::WritePreferences(const std::vector<wxString>& history, bool checkedNow) const
{
    if (!wxFileName::Mkdir(wxPathOnly(UserFile("lorvanta.xml")), 0700, wxPATH_MKDIR_FULL))
        return false;
    std::ofstream out(UserFile("lorvanta.xml").fn_str());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserPrefs";
    if (checkedNow)
        out << " lastUpdate=\"" << wxGetLocalTime() << "\" checkInterval=\"86400\"";
    out << "><History>";
    for (const wxString& file : history)
        out << "<File><![CDATA[" << file.utf8_string() << "]]></File>";
    out << "</History></UserPrefs>\n";
    return out.good();
}

bool ProgramHarness::Run(const std::vector<std::string>& arguments, const Step& step)
{
    g_programPath = GetProgramPath();
    std::vector<std::string> words = {GetProgramPath().utf8_string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings of words, so words must live as long as the toolkit uses them;
    // with one argument words has 2 entries, argc is 2 and argv holds 3 pointers with the closing
    // null.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    if (!wxEntryStart(argc, argv.data())) {
        ADD_FAILURE() << "the toolkit did not start";
        return false;
    }
    wxSetAssertHandler(FailOnAssertion);
    // SetActiveTarget returns the previous log target, which is deleted here.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    auto& application = static_cast<Application&>(*wxTheApp);
    const bool started = application.CallOnInit();
    if (started) {
        // The step only runs after a successful init; the timer is stopped before OnExit so no
        // step runs during teardown.
        StepTimer timer(application, step);
        application.OnRun();
        timer.Stop();
        application.OnExit();
    }
    wxEntryCleanup();
    return started;
}

wxWindow* ProgramHarness::FindWindow(int id)
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetId() == id)
            return window;
        // The first top-level window in list order that holds the id wins.
        if (wxWindow* found = window->FindWindow(id))
            return found;
    }
    return nullptr;
}

MainDialog* ProgramHarness::RunningDialog(const wxString& title, int& turns)
{
    for (wxWindow* top : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<MainDialog*>(top);
        // turns counts calls in a row that found a matching modal dialog; the dialog is handed out
        // only once that count exceeds kTurnsBeforeActing, and the count drops back to 0 when none
        // is found.
        if (dialog && dialog->IsModal() && dialog->GetTitle().StartsWith(title))
            return ++turns > kTurnsBeforeActing ? dialog : nullptr;
    }
    turns = 0;
    return nullptr;
}

bool ProgramHarness::Press(int id)
{
    wxWindow* window = FindWindow(id);
    if (!window)
        return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window);
    window->ProcessWindowEvent(click);
    return true;
}
