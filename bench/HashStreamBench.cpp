// HashStream over a 1 GiB file against md5sum on the same file (target: at
// most 1.5 times md5sum's time), and the enciphering throughput of
// CryptOutputStream over 100 MB.
//
// Usage: HashStreamBench [file size in MiB, default 1024]
#include "foundation/CryptOutputStream.h"
#include "foundation/HashStream.h"
#include "foundation/StreamUtils.h"

#include "support/Md5sum.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <wx/init.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool WriteTestFile(const wxString& path, size_t mebibytes)
{
    const std::string piece = RandomBytes(size_t(1) << 20, 1);
    std::ofstream file(path.utf8_string(), std::ios::binary);
    for (size_t i = 0; i < mebibytes && file; ++i) {
        file.write(piece.data(), piece.size());
        file.put(static_cast<char>(i)); // no two mebibytes alike
    }
    return bool(file);
}

// The best of three runs, so that a busy machine distorts less; the file was
// just written, so every run reads it from the page cache.
template <typename Run> double BestOfThree(Run run)
{
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

int CompareWithMd5sum(const wxString& path, size_t mebibytes)
{
    std::string toolDigest;
    const double toolSeconds = BestOfThree([&] { toolDigest = Md5sum(path.utf8_string()); });

    wxString digest;
    const double ourSeconds = BestOfThree([&] {
        wxFileInputStream in(path);
        HashStream hash;
        CopyStream(in, hash);
        digest = hash.GetDigest();
    });

    std::printf("HashStream over %zu MiB: %.3f s, md5sum: %.3f s, ratio %.2f (target <= 1.50)\n", mebibytes,
                ourSeconds, toolSeconds, ourSeconds / toolSeconds);
    if (digest != wxString(toolDigest)) {
        std::printf("digests differ: %s against md5sum %s\n", digest.utf8_str().data(), toolDigest.c_str());
        return 1;
    }
    return 0;
}

void MeasureEnciphering()
{
    const size_t total = 100 * 1000 * 1000;
    const std::string piece = RandomBytes(65536, 2);
    const double seconds = BestOfThree([&] {
        wxCountingOutputStream sink;
        std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(sink, ' '));
        for (size_t written = 0; written < total; written += piece.size())
            crypt->Write(piece.data(), std::min(piece.size(), total - written));
        crypt->Close();
    });
    std::printf("CryptOutputStream enciphering 100 MB: %.3f s, %.1f MB/s\n", seconds, total / 1e6 / seconds);
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    const size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
    TempDir temp;
    const wxString path = temp.Path("hash-bench.dat");
    if (!WriteTestFile(path, mebibytes)) {
        std::printf("cannot write %s\n", path.utf8_str().data());
        return 2;
    }
    const int result = CompareWithMd5sum(path, mebibytes);
    MeasureEnciphering();
    return result;
}
