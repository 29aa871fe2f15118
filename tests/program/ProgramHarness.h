// The whole designer in a test: the real start-up (Application::OnInit) of
// a copy of the build's program folder, whose tenant uses the web-service
// stand-in of the test, with a per-user folder of its own (HOME and the XDG
// folders point into the test's folder) and no language set, as on a fresh
// machine; then the main loop and the real shut-down. The test drives the
// windows by their ids from a step that runs every 50 ms, and answers the
// message and file dialogs with BoxAnswers and the others with
// DialogAnswers, made before Run.
//
// The toolkit starts once per process: a test runs the harness inside
// EXPECT_IN_FRESH_PROCESS.
#pragma once

#include "support/NoSystemProxy.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Application;
class MainDialog;
class ModalDialogGuard;
class wxWindow;

class ProgramHarness
{
public:
    // Runs while the program runs; true once the test is done, which closes
    // the main window as the user would.
    using Step = std::function<bool(Application& application)>;
    static constexpr int kTimeLimitMs = 60000;

    ProgramHarness();
    ~ProgramHarness();

    // The stand-in runs and the program folder and per-user folder are laid out.
    bool IsReady() const { return m_ready; }
    const WebServer& GetServer() const { return m_server; }
    // The copied executable; its folder is the program folder.
    wxString GetProgramPath() const;
    // A file in the per-user folder ($XDG_CONFIG_HOME/lorvanta/).
    wxString UserFile(const wxString& name) const;
    // A file in a documents folder of the test.
    wxString DocumentPath(const wxString& name) const;
    // Writes the preferences file with the file history (most recent first)
    // and, when checkedNow, a last check of now and a day's check interval,
    // so that the online checks are not due.
    bool WritePreferences(const std::vector<wxString>& history, bool checkedNow) const;

    // Starts the program with the arguments (after the program path), runs
    // the main loop while step says it is not done, and shuts down. False
    // when start-up ended early (OnInit returned false).
    bool Run(const std::vector<std::string>& arguments, const Step& step);

    // A window of any top-level window by its id; null when none shows it.
    static wxWindow* FindWindow(int id);
    // A button event with the id sent to the window that carries the id, as
    // a click on it sends it.
    static bool Press(int id);
    // A modal dialog's own loop has turned this many times under the test's
    // step before the step acts in it: acting earlier crashes the toolkit.
    static constexpr int kTurnsBeforeActing = 3;
    // The modal dialog whose title starts so, once its loop has turned
    // enough (turns counts them, back to 0 while none runs); null before.
    static MainDialog* RunningDialog(const wxString& title, int& turns);

private:
    // Asked after the test's answers, which come later.
    std::unique_ptr<ModalDialogGuard> m_guard;
    TempDir m_dir;
    NoSystemProxy m_noProxy;
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> m_environment;
    WebServer m_server;
    bool m_ready = false;
};
