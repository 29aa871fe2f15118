// Uploads 1 GiB over loopback with a FileUpload and with the curl command line
// to the same server, and prints the wall times (medians of paired,
// alternating runs) and their ratios (target: at most 1.05):
// - FTP and SFTP: the threaded upload, driven by an event loop on the main
//   (GUI) thread, against curl -T;
// - HTTP PUT: the synchronous upload against curl -T;
// - HTTP form: the threaded upload (a multipart form post) against curl -F.
// The HTTP uploads go to a sink on loopback that drops what it receives
// (HttpSink.h), the others to the test FTP and SSH servers.
//
// Usage: UploadBench [pairs=4] [kind...]   kinds: FTP, SFTP, "HTTP PUT", "HTTP form"; default all
#include "foundation/FileUpload.h"
#include "foundation/Network.h"
#include "foundation/URL.h"

#include "platform/SshKnownHosts.h"

#include "support/FtpServer.h"
#include "support/RunTool.h"
#include "support/SshServer.h"
#include "support/TempDir.h"
#include "support/WebServer.h"

#include "HttpSink.h"
#include "PairedRuns.h"

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

double RunCurl(const std::vector<std::string>& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> command = {"curl", "-s", "-S", "-f", "-k", "-u", "lorvanta:geheim", "-o", "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const int status = RunTool(command);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return status == 0 ? seconds : -1;
}

// curl -T: the file goes by PUT (HTTP), STOR (FTP) or as an SFTP write. -k
// skips the host key check that the program makes; it only costs the reading
// of a small file.
double RunCurlPut(const wxString& address, const wxString& local, const wxString& remote)
{
    return RunCurl({"-T", local.utf8_string(), (address + remote).utf8_string()});
}

// curl -F: the file as the part "file" of a multipart form post, as the
// threaded HTTP upload sends it.
double RunCurlForm(const wxString& address, const wxString& local, const wxString& remote)
{
    return RunCurl({"-F", "file=@" + local.utf8_string() + ";filename=" + remote.utf8_string() +
                              ";type=application/octet-stream",
                    address.utf8_string()});
}

// Seconds for the synchronous upload, or -1 when it failed.
double RunSynchronous(const wxString& address, const wxString& local, const wxString& remote)
{
    std::unique_ptr<FileUpload> upload(CreateFileUpload(URL(address), "lorvanta", "geheim"));
    const auto start = std::chrono::steady_clock::now();
    const bool ok = upload->Upload(local, remote);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    return ok ? seconds : -1;
}

// The upload's seconds, measured after the disk has written back what the
// previous one left in the page cache.
double Timed(const std::function<double()>& upload)
{
    RunTool({"sync"});
    return upload();
}

using Run = std::function<double(const wxString& address, const wxString& local, const wxString& remote)>;

struct Protocol
{
    const char* name;
    wxString address;
    Run ours;
    Run curl;
    // Whether the upload of the given remote name arrived whole; removes it.
    std::function<bool(const wxString&)> arrived;
};

// A file that the server stored: complete? It goes away either way.
bool ArrivedWhole(const wxString& path)
{
    const bool whole = wxFileName::GetSize(path) == wxULongLong(kSize);
    wxRemoveFile(path);
    return whole;
}

bool Compare(const Protocol& protocol, const wxString& local, int pairs)
{
    const bench::Paired result = bench::RunPaired(
        pairs,
        [&] {
            const double seconds = Timed([&] { return protocol.ours(protocol.address, local, "ours.dat"); });
            return protocol.arrived("ours.dat") ? seconds : -1;
        },
        [&] {
            const double seconds = Timed([&] { return protocol.curl(protocol.address, local, "curl.dat"); });
            return protocol.arrived("curl.dat") ? seconds : -1;
        });
    if (!result.failed)
        std::printf("%s: FileUpload %.0f MiB/s, curl %.0f MiB/s\n", protocol.name, 1024 / result.ours,
                    1024 / result.theirs);
    return bench::Report(std::string(protocol.name) + " upload 1 GiB", "curl", result, 1.05);
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;

    InitNetwork();
    TempDir folder;
    SshKnownHosts::SetFile(folder.Path("known_hosts"));
    FtpServer ftp;
    SshServer ssh;
    bench::HttpSink sink;
    if (!ftp.IsRunning() || !ssh.IsRunning() || !sink.IsRunning()) {
        std::fprintf(stderr, "UploadBench: the test servers did not start\n");
        return 2;
    }
    const wxString local = folder.Path("quelle.dat");
    if (!WriteSource(local)) {
        std::fprintf(stderr, "UploadBench: cannot write the 1 GiB source file\n");
        return 2;
    }
    // The sink keeps nothing: an upload arrived when its body was at least
    // the file (a form adds its framing).
    auto sunk = [&](const wxString&) { return sink.LastBodySize() >= static_cast<long long>(kSize); };
    const Protocol protocols[] = {
        {"FTP", ftp.Url(""), RunThreaded, RunCurlPut,
         [&](const wxString& name) { return ArrivedWhole(ftp.FilePath(name)); }},
        {"SFTP", ssh.Url("sftp", ""), RunThreaded, RunCurlPut,
         [&](const wxString& name) { return ArrivedWhole(ssh.FilePath(name)); }},
        {"HTTP PUT", wxString::FromUTF8(sink.Url()), RunSynchronous, RunCurlPut, sunk},
        {"HTTP form", wxString::FromUTF8(sink.Url()), RunThreaded, RunCurlForm, sunk},
    };

    const std::vector<std::string> kinds(argv + std::min(argc, 2), argv + argc);
    bool met = true;
    for (const Protocol& protocol : protocols) {
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), protocol.name) != kinds.end())
            met = Compare(protocol, local, pairs) && met;
    }
    SshKnownHosts::SetFile(wxString());
    CleanupNetwork();
    return met ? 0 : 1;
}
