// HashStream over a 1 GiB file against md5sum on the same file (target: at
// most 1.1 times md5sum's time, the median of paired, alternating runs), and
// the enciphering throughput of CryptOutputStream over 100 MB.
//
// Usage: HashStreamBench [file size in MiB, default 1024] [pairs, default 5]
#include "foundation/CryptOutputStream.h"
#include "foundation/HashStream.h"
#include "foundation/StreamUtils.h"

#include "support/Md5sum.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include "PairedRuns.h"

#include <wx/init.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {
// Writes the given number of mebibytes, each a copy of one random piece followed by one byte
// holding its index cut to a char, so the file is mebibytes × (2^20 + 1) bytes. The loop stops at
// the first failed write and the result reports it; 0 mebibytes gives an empty file and true.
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

// The digests compared are those of the last run on each side; when they differ, a verdict with
// ratio 1e9, far over the 1.1 target, is printed and 1 returned without timing figures.
int CompareWithMd5sum(const wxString& path, size_t mebibytes, int pairs)
{
    std::string toolDigest;
    wxString digest;
    const bench::Paired result = bench::RunPairedTimed(
        pairs,
        [&] {
            // Each timed run opens the file anew, so every run hashes from the start and
            // overwrites digest.
            wxFileInputStream in(path);
            HashStream hash;
            CopyStream(in, hash);
            digest = hash.GetDigest();
            return true;
        },
        [&] {
            toolDigest = Md5sum(path.utf8_string());
            // An empty digest from the tool counts as a failed run.
            return !toolDigest.empty();
        });
    if (digest != wxString(toolDigest)) {
        std::printf("digests differ: %s against md5sum %s\n", digest.utf8_str().data(), toolDigest.c_str());
        bench::Verdict("MD5 (same digest)", 1e9, 1.1);
        return 1;
    }
    return bench::Report("MD5 of " + std::to_string(mebibytes) + " MiB", "md5sum", result, 1.1) ? 0 : 1;
}

void MeasureEnciphering()
{
    // In 64 KiB pieces this gives 1525 full writes (99,942,400 bytes) and a last write clipped by
    // the min to 57,600 bytes.
    const size_t total = 100 * 1000 * 1000;
    const std::string piece = RandomBytes(65536, 2);
    const double seconds = bench::Seconds([&] {
        // The counting stream tallies and discards the bytes, so the time is the enciphering
        // alone.
        wxCountingOutputStream sink;
        std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(sink, ' '));
        for (size_t written = 0; written < total; written += piece.size())
            crypt->Write(piece.data(), std::min(piece.size(), total - written));
        // Close is inside the timed part, so whatever it does at the end counts in the seconds.
        crypt->Close();
    });
    std::printf("CryptOutputStream enciphering 100 MB: %.3f s, %.1f MB/s\n", seconds, total / 1e6 / seconds);
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    // A size that is not a number parses as 0, which writes an empty file.
    const size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
    TempDir temp;
    const wxString path = temp.Path("hash-bench.dat");
    if (!WriteTestFile(path, mebibytes)) {
        std::printf("cannot write %s\n", path.utf8_str().data());
        return 2;
    }
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int result = CompareWithMd5sum(path, mebibytes, pairs);
    // The enciphering figure is only printed; the exit code is the digest comparison's.
    MeasureEnciphering();
    return result;
}
