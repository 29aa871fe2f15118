// Start-up of the designer to its mapped start page, with the online checks
// not due (the price list and template index cached, checked a moment ago),
// against a bare toolkit program that maps a maximised frame and a modal
// 960 × 700 dialog, both started as processes under the same display: the
// target is within 2×. Also printed: the time with the checks due (a fresh
// per-user folder, the stand-in answering), and the time of each start-up
// step.
//
// A side's time runs from starting its process to the moment the display
// shows a mapped top-level window of the start dialog's size; the process is
// then killed.
#include "PairedRuns.h"

#include "app/Application.h"
#include "support/ProgramFolderCopy.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/WebServer.h"
#include "support/XvfbRerun.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
constexpr int kPairs = 7;
constexpr double kTarget = 2.0;
constexpr double kTimeLimit = 60;
const wxSize kDialogSize(960, 700);

// The bare program: a maximised frame, then the modal dialog.
class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare");
        frame->Show();
        frame->Maximize();
        CallAfter([frame] {
            wxDialog dialog(frame, wxID_ANY, "Bare", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            dialog.SetClientSize(kDialogSize);
            dialog.Centre();
            dialog.ShowModal();
        });
        return true;
    }
};

// The designer's start-up in this process, telling each step's time.
class TimedApplication : public Application
{
public:
    static wxString programPath;

protected:
    wxString GetProgramPath() const override { return programPath; }
    void StartupStepDone(const char* steps) override
    {
        std::printf("  %-28s %7.1f ms\n", steps, m_watch.TimeInMicro().ToDouble() / 1000);
        std::fflush(stdout);
        m_watch.Start();
    }

private:
    wxStopWatch m_watch;
};
wxString TimedApplication::programPath;

wxAppConsole* MakeApp()
{
    if (!TimedApplication::programPath.empty())
        return new TimedApplication;
    return new BareApp;
}

bool IsDialogWindow(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
           std::abs(attributes.width - kDialogSize.x) <= 40 && std::abs(attributes.height - kDialogSize.y) <= 60;
}

bool DialogIsMapped(Display* display)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = IsDialogWindow(display, children[i]);
    if (children)
        XFree(children);
    return found;
}

// The environment with HOME and the XDG folders in home, and no language.
std::vector<std::string> EnvironmentFor(const wxString& home)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        for (const char* drop : {"HOME=", "XDG_", "LANG=", "LC_ALL=", "LANGUAGE="})
            if (text.rfind(drop, 0) == 0)
                goto next;
        environment.push_back(text);
    next:;
    }
    const std::string base = home.utf8_string();
    environment.push_back("HOME=" + base);
    environment.push_back("XDG_CONFIG_HOME=" + base + "/.config");
    environment.push_back("XDG_DATA_HOME=" + base + "/.local/share");
    environment.push_back("XDG_CACHE_HOME=" + base + "/.cache");
    return environment;
}

// Seconds from the start of the process until the dialog is mapped; -1 when
// it never came.
double TimeToDialog(Display* display, std::vector<std::string> arguments, const wxString& home)
{
    std::vector<std::string> environment = EnvironmentFor(home);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    double seconds = -1;
    for (;;) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (DialogIsMapped(display)) {
            seconds = elapsed;
            break;
        }
        if (elapsed > kTimeLimit || waitpid(child, nullptr, WNOHANG) == child)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The killed program's windows are gone before the next run looks.
    while (DialogIsMapped(display))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return seconds;
}

// A per-user folder whose checks ran a moment ago, with the files they fetch.
bool SettleUserFolder(const wxString& home)
{
    const wxString folder = home + "/.config/lorvanta";
    if (!wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL) ||
        !wxCopyFile(SourcePath("data/demo/prices/lorvanta-prices.xml"), folder + "/lorvanta-cache7.xml") ||
        !wxCopyFile(BinaryPath("demo-web/templates/index.xml"), folder + "/lorvanta-tcache.xml"))
        return false;
    std::ofstream prefs((folder + "/lorvanta.xml").fn_str());
    prefs << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserPrefs lastUpdate=\"" << wxGetLocalTime()
          << "\" checkInterval=\"86400\"/>\n";
    return prefs.good();
}

int RunChild(int argc, char** argv)
{
    wxApp::SetInitializerFunction(MakeApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    wxTheApp->OnRun();
    return 0;
}

// A window may go away between listing it and asking for its attributes:
// the question then fails instead of ending the benchmark.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

int Measure(char* self)
{
    Display* display = XOpenDisplay(nullptr);
    XSetErrorHandler(IgnoreXError);
    TempDir folder;
    WebServer services;
    const wxString settled = folder.Path("settled");
    if (!display || !services.IsRunning() || !CopyProgramFolder(folder.GetPath(), services.Url("").BeforeLast('/')) ||
        !SettleUserFolder(settled)) {
        std::printf("the program folder or the stand-in cannot be laid out\n");
        return 1;
    }
    const std::string program = folder.Path("program/lorvanta-designer").utf8_string();
    const bench::Paired result = bench::RunPaired(
        kPairs, [&] { return TimeToDialog(display, {program}, settled); },
        [&] { return TimeToDialog(display, {self, "--bare"}, settled); });

    const double due = TimeToDialog(display, {program}, folder.Path("fresh"));
    std::printf("start-up with the checks due: %.4f s\n", due);
    std::printf("start-up steps (checks not due):\n");
    std::fflush(stdout);
    TimeToDialog(display, {self, "--steps", program}, settled);
    XCloseDisplay(display);
    return bench::Report("start-up to the start page", "bare toolkit program", result, kTarget) ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return RunChild(1, argv);
    if (argc > 2 && std::strcmp(argv[1], "--steps") == 0) {
        TimedApplication::programPath = wxString::FromUTF8(argv[2]);
        return RunChild(1, argv);
    }
    if (!RunAgainUnderXvfbWithoutDisplay(argc, argv)) {
        std::printf("xvfb-run cannot be started\n");
        return 1;
    }
    return Measure(argv[0]);
}
