// Uploads 1 GiB over loopback by FTP and by SFTP, once with a threaded
// FileUpload driven by an event loop on the main (GUI) thread and once with
// the curl command line (curl -T) to the same server, and prints the wall
// times (best of the runs) and their ratios (goal: at most 1.15).
//
// Usage: UploadBench [runs]
#include "foundation/FileUpload.h"
#include "foundation/Network.h"
#include "foundation/URL.h"

#include "platform/SshKnownHosts.h"

#include "support/FtpServer.h"
#include "support/RunTool.h"
#include "support/SshServer.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

namespace {
wxDEFINE_EVENT(BenchFinishEvent, wxCommandEvent);
wxDEFINE_EVENT(BenchProgressEvent, wxCommandEvent);

constexpr size_t kSize = 1024UL * 1024 * 1024;

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

bool WriteSource(const wxString& path)
{
    const std::string block = WebServer::Pattern(251 * 4096);
    std::ofstream out(path.fn_str(), std::ios::binary);
    for (size_t written = 0; written < kSize; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), kSize - written)));
    return out.good();
}

// Seconds for the threaded upload, or -1 when it failed.
double RunThreaded(const wxString& address, const wxString& local, const wxString& remote)
{
    wxConsoleEventLoop loop; // no display needed; queued events wake it like the GUI loop
    wxEventLoopActivator active(&loop);
    wxEvtHandler handler;
    bool ok = false;
    int progress = 0;
    handler.Bind(BenchProgressEvent, [&](wxCommandEvent& event) { progress = event.GetInt(); });
    handler.Bind(BenchFinishEvent, [&](wxCommandEvent& event) {
        ok = event.GetInt() == 1;
        loop.Exit();
    });
    std::unique_ptr<FileUpload> upload(CreateFileUpload(URL(address), "lorvanta", "geheim"));
    const auto start = std::chrono::steady_clock::now();
    if (upload->StartUpload(local, remote, &handler, BenchFinishEvent, BenchProgressEvent, 100))
        loop.Run();
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    upload->Stop();
    return ok && progress == 100 ? seconds : -1;
}

double RunCurl(const wxString& address, const wxString& local, const wxString& remote)
{
    const auto start = std::chrono::steady_clock::now();
    // -k: curl skips the host key check that the program makes; it only costs
    // the reading of a small file.
    const int status = RunTool({"curl", "-s", "-S", "-k", "-u", "lorvanta:geheim", "-T", local.utf8_string(),
                                (address + "/" + remote).utf8_string()});
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return status == 0 ? seconds : -1;
}

// The upload's seconds, measured after the disk has written back what the
// previous one left in the page cache.
double Timed(const std::function<double()>& upload)
{
    RunTool({"sync"});
    return upload();
}

struct Protocol
{
    const char* name;
    wxString address;
    std::function<wxString(const wxString&)> arrived;
};
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;

    InitNetwork();
    TempDir folder;
    SshKnownHosts::SetFile(folder.Path("known_hosts"));
    FtpServer ftp;
    SshServer ssh;
    if (!ftp.IsRunning() || !ssh.IsRunning()) {
        std::fprintf(stderr, "UploadBench: the test servers did not start\n");
        return 2;
    }
    const wxString local = folder.Path("quelle.dat");
    if (!WriteSource(local)) {
        std::fprintf(stderr, "UploadBench: cannot write the 1 GiB source file\n");
        return 2;
    }
    const Protocol protocols[] = {
        {"FTP", ftp.Url(""), [&](const wxString& name) { return ftp.FilePath(name); }},
        {"SFTP", ssh.Url("sftp", ""), [&](const wxString& name) { return ssh.FilePath(name); }},
    };

    int failures = 0;
    for (const Protocol& protocol : protocols) {
        double bestOurs = 0;
        double bestCurl = 0;
        for (int run = 0; run < runs; ++run) {
            double ours = 0;
            bool oursComplete = false;
            auto runOurs = [&] {
                ours = Timed([&] { return RunThreaded(protocol.address, local, "ours.dat"); });
                oursComplete = wxFileName::GetSize(protocol.arrived("ours.dat")) == wxULongLong(kSize);
                wxRemoveFile(protocol.arrived("ours.dat"));
            };
            double curl = 0;
            auto runCurl = [&] {
                curl = Timed([&] { return RunCurl(protocol.address, local, "curl.dat"); });
                wxRemoveFile(protocol.arrived("curl.dat"));
            };
            // Each goes first every other run, so that neither always meets the
            // disk still writing back the other's file.
            if (run % 2 == 0) {
                runOurs();
                runCurl();
            } else {
                runCurl();
                runOurs();
            }
            if (ours < 0 || !oursComplete || curl < 0) {
                std::fprintf(stderr, "UploadBench: a %s upload failed (ours %.3f, curl %.3f)\n",
                             protocol.name, ours, curl);
                ++failures;
                break;
            }
            std::printf("%s run %d: FileUpload %.3f s, curl -T %.3f s\n", protocol.name, run + 1, ours, curl);
            bestOurs = run == 0 ? ours : std::min(bestOurs, ours);
            bestCurl = run == 0 ? curl : std::min(bestCurl, curl);
        }
        if (bestOurs <= 0 || bestCurl <= 0)
            continue;
        const double ratio = bestOurs / bestCurl;
        std::printf("UploadBench %s: 1 GiB over loopback, best of %d\n", protocol.name, runs);
        std::printf("  FileUpload (threaded): %.3f s (%.0f MiB/s)\n", bestOurs, 1024 / bestOurs);
        std::printf("  curl -T:               %.3f s (%.0f MiB/s)\n", bestCurl, 1024 / bestCurl);
        std::printf("  ratio: %.3f (goal <= 1.15) %s\n", ratio, ratio <= 1.15 ? "ok" : "MISSED");
    }
    SshKnownHosts::SetFile(wxString());
    CleanupNetwork();
    return failures ? 1 : 0;
}
