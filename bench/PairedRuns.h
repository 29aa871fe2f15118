// What every benchmark shares: paired, alternating runs of the program's side
// and an outside tool, and a verdict against the target ratio.
//
// Each pair runs both sides once, the side that goes first alternating, so
// that a machine busy with other work weighs on both alike; the ratio is the
// median of the pairs' ratios, and the times shown are the medians of each
// side. A verdict line starts with "verdict:" so that bench/run can gather
// them into one table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Paired {
    double ours = 0;   // median seconds
    double theirs = 0; // median seconds
    double ratio = 0;  // median of the pairs' ratios
    bool failed = false;
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
    return result;
}

// RunPaired for two sides that are timed whole.
inline Paired RunPairedTimed(int pairs, const std::function<bool()>& ours, const std::function<bool()>& theirs)
{
    auto timed = [](const std::function<bool()>& run) {
        return [&run] {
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
    std::printf("%s: ours %.4f s, %s %.4f s (medians)\n", what.c_str(), result.ours, tool, result.theirs);
    return Verdict(what, result.ratio, target);
}

}
