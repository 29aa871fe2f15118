// What every benchmark shares: paired, alternating runs of the program's side
// and an outside tool, and a verdict against the target ratio.
//
// Each pair runs both sides once, the side that goes first alternating, so
// that a machine busy with other work weighs on both alike; the ratio is the
// median of the pairs' ratios, and the times shown are the medians of each
// side. The middle half of the pairs' ratios is shown beside it: a wide one
// says the machine was too busy, or the pairs too few, for a firm figure.
// A verdict line starts with "verdict:" so that bench/run can gather
// them into one table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

struct Paired {
    double ours = 0;   // median seconds
    double theirs = 0; // median seconds
    double ratio = 0;  // median of the pairs' ratios
    double ratioLow = 0;  // first quartile of the pairs' ratios
    double ratioHigh = 0; // third quartile of the pairs' ratios
    bool failed = false;
};

// The value below which the share q (0 to 1) of the values lie, between
// neighbours where it falls between two.
inline double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(at);
    if (below + 1 >= values.size())
        return values.back();
    return values[below] + (at - static_cast<double>(below)) * (values[below + 1] - values[below]);
}

inline double Median(std::vector<double> values)
{
    return Quantile(std::move(values), 0.5);
}

inline double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each side answers its seconds, or a negative number when it failed (which
// ends the measurement).
inline Paired RunPaired(int pairs, const std::function<double()>& ours, const std::function<double()>& theirs)
{
    std::vector<double> oursTimes, theirTimes, ratios;
    Paired result;
    for (int pair = 0; pair < pairs; ++pair) {
        double a, b;
        if (pair % 2 == 0) {
            a = ours();
            b = theirs();
        } else {
            b = theirs();
            a = ours();
        }
        if (a < 0 || b <= 0) {
            result.failed = true;
            return result;
        }
        oursTimes.push_back(a);
        theirTimes.push_back(b);
        ratios.push_back(a / b);
    }
    result.ours = Median(oursTimes);
    result.theirs = Median(theirTimes);
    result.ratio = Median(ratios);
    result.ratioLow = Quantile(ratios, 0.25);
    result.ratioHigh = Quantile(ratios, 0.75);
    return result;
}

// Writes the file system that holds folder back to the disc. Called before
// each side of a pair that writes files, outside the timing: the write-back
// one run leaves behind then never lands on the next run (on ext4, a file
// truncated and written again waits for the write-back of its last version,
// which back-to-back runs of one side would otherwise meet in every other
// pair).
inline void SettleWrites(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

// RunPaired for two sides that are timed whole; settle, when given, runs
// before each side outside its timing.
inline Paired RunPairedTimed(int pairs, const std::function<bool()>& ours, const std::function<bool()>& theirs,
                             const std::function<void()>& settle = nullptr)
{
    auto timed = [&settle](const std::function<bool()>& run) {
        return [&run, &settle] {
            if (settle)
                settle();
            bool ok = true;
            const double seconds = Seconds([&] { ok = run(); });
            return ok ? seconds : -1.0;
        };
    };
    return RunPaired(pairs, timed(ours), timed(theirs));
}

// Prints "verdict: <what> | <ratio> | <target> | met or MISSED" and answers
// whether the ratio is within the target.
inline bool Verdict(const std::string& what, double ratio, double target)
{
    const bool met = ratio <= target;
    std::printf("verdict: %s | %.3f | %.2f | %s\n", what.c_str(), ratio, target, met ? "met" : "MISSED");
    return met;
}

// Prints the pair's medians and its verdict.
inline bool Report(const std::string& what, const char* tool, const Paired& result, double target)
{
    if (result.failed) {
        std::printf("%s: a run failed\n", what.c_str());
        std::printf("verdict: %s | failed | %.2f | MISSED\n", what.c_str(), target);
        return false;
    }
    std::printf("%s: ours %.4f s, %s %.4f s (medians); the middle half of the pairs' ratios %.3f to %.3f\n",
                what.c_str(), result.ours, tool, result.theirs, result.ratioLow, result.ratioHigh);
    return Verdict(what, result.ratio, target);
}

}
