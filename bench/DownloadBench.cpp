// Downloads 1 GiB over loopback from the test web server, once with a
// threaded FileDownload driven by an event loop on the main (GUI) thread and
// once with the curl command line, and prints the wall times (medians of
// paired, alternating runs), their ratio (target: at most 1.05) and what the
// main thread handled in the last run of ours:
// the program's progress events (only sent when the value grows), the kit's
// byte-count events, and the main thread's CPU time.
//
// Usage: DownloadBench [pairs=5] [--file]   (--file writes temporary files
// instead of /dev/null, for both).
#include "foundation/FileDownload.h"
#include "foundation/Network.h"
#include "foundation/URL.h"

#include "platform/wxCurlDownloadEvent.h"

#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include "PairedRuns.h"

#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {
wxDEFINE_EVENT(BenchFinishEvent, wxCommandEvent);
wxDEFINE_EVENT(BenchProgressEvent, wxCommandEvent);

constexpr long long kSize = 1024LL * 1024 * 1024;

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Counts the kit's byte-count events as the main thread handles them.
class KitEventCounter : public wxEventFilter
{
public:
    int count = 0;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxCURL_DOWNLOAD_EVENT)
            ++count;
        return Event_Skip;
    }
};

struct Threaded
{
    double seconds = 0;
    double cpuSeconds = 0;
    std::vector<int> progress;
    int kitEvents = 0;
    bool ok = false;
};

Threaded RunThreaded(const wxString& url, const wxString& target)
{
    Threaded result;
    KitEventCounter counter;
    wxEvtHandler::AddFilter(&counter);
    wxConsoleEventLoop loop; // no display needed; queued events wake it like the GUI loop
    wxEventLoopActivator active(&loop);
    wxEvtHandler handler;
    handler.Bind(BenchProgressEvent, [&](wxCommandEvent& event) { result.progress.push_back(event.GetInt()); });
    handler.Bind(BenchFinishEvent, [&](wxCommandEvent& event) {
        result.ok = event.GetInt() == 1;
        loop.Exit();
    });
    std::unique_ptr<FileDownload> download(CreateFileDownload(URL(url), "", ""));
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (download->StartDownload(target, &handler, BenchFinishEvent, BenchProgressEvent, 100))
        loop.Run();
    result.seconds = Seconds(std::chrono::steady_clock::now() - start);
    result.cpuSeconds = ThreadCpuSeconds() - cpuBefore;
    download->Stop();
    wxEvtHandler::RemoveFilter(&counter);
    result.kitEvents = counter.count;
    return result;
}

double RunCurl(const wxString& url, const wxString& target)
{
    const auto start = std::chrono::steady_clock::now();
    const int status = RunTool({"curl", "-s", "-f", "-o", target.utf8_string(), url.utf8_string()});
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return status == 0 ? seconds : -1;
}

bool StrictlyGrowing(const std::vector<int>& values)
{
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1])
            return false;
    return true;
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    int runs = 5;
    bool toFile = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--file") == 0)
            toFile = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    InitNetwork();
    WebServer server;
    if (!server.IsRunning()) {
        std::fprintf(stderr, "DownloadBench: the test web server did not start\n");
        return 2;
    }
    TempDir folder;
    const wxString url = server.Url(wxString::Format("bytes/%lld", kSize));
    const wxString ours = toFile ? folder.Path("ours.dat") : wxString("/dev/null");
    const wxString theirs = toFile ? folder.Path("curl.dat") : wxString("/dev/null");

    Threaded last;
    const bench::Paired result = bench::RunPaired(
        runs,
        [&] {
            last = RunThreaded(url, ours);
            return last.ok ? last.seconds : -1.0;
        },
        [&] { return RunCurl(url, theirs); });
    CleanupNetwork();

    std::printf("DownloadBench: 1 GiB over loopback to %s, %d pairs of runs\n", toFile ? "a file" : "/dev/null", runs);
    if (!result.failed) {
        std::printf("  FileDownload (threaded): %.3f s (%.0f MiB/s)\n", result.ours, 1024 / result.ours);
        std::printf("  curl command line:       %.3f s (%.0f MiB/s)\n", result.theirs, 1024 / result.theirs);
        std::printf("  GUI thread: %zu progress events (last %d, strictly growing: %s), %d kit events, %.1f ms CPU\n",
                    last.progress.size(), last.progress.empty() ? -1 : last.progress.back(),
                    StrictlyGrowing(last.progress) ? "yes" : "NO", last.kitEvents, last.cpuSeconds * 1000);
    }
    return bench::Report("HTTP download 1 GiB", "curl", result, 1.05) ? 0 : 1;
}
