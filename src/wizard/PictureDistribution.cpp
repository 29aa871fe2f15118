#include "wizard/PictureDistribution.h"

#include "foundation/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kRandomRange = 2147483647.0;

// Moves the pages' counts one step at a time towards bound (−1: down to it,
// +1: up to it), from the last page backwards and round again, until steps
// steps are made or every page stands at the bound.
void ShiftFromTheEnd(std::vector<int>& counts, int steps, int direction, int bound)
{
    bool moved = true;
    while (steps > 0 && moved) {
        moved = false;
        for (size_t i = counts.size(); i-- > 0 && steps > 0;) {
            if (counts[i] == bound)
                continue;
            counts[i] += direction;
            --steps;
            moved = true;
        }
    }
}

// The smallest i from 0 on with (min + i) × P + MulDivRound(S, R − i, 1000)
// reaching the pictures. At i = max − min the first term alone exceeds
// them (max × P > N), so the search ends there at the latest.
int FindStep(int min, int max, int pictures, int pages, long weightSum)
{
    const int range = 10 * (max - min);
    for (int i = 0; i < max - min; ++i) {
        const long reach = static_cast<long>(min + i) * pages + MulDivRound(weightSum, range - i, 1000);
        if (reach >= pictures)
            return i;
    }
    return max - min;
}

// The base count plus each page's share of the remainder by its weight; the
// rounding error is carried from page to page and settled by single
// pictures within min and max.
std::vector<int> ShareRemainder(int min, int max, int base, int remainder, const std::vector<int>& weights,
                                long weightSum)
{
    const double q = remainder * 1000.0 / static_cast<double>(weightSum);
    std::vector<int> counts;
    long error = 0;
    for (const int w : weights) {
        const long x = std::lround(w * q / 1000.0);
        const long y = std::lround(w * q);
        error += y - 1000 * x;
        int count = base + static_cast<int>(x);
        if (count < max && error > 499) {
            ++count;
            error -= 1000;
        } else if (count > min && error <= -500) {
            --count;
            error += 1000;
        }
        counts.push_back(count);
    }
    return counts;
}

// Pages above max keep max; then single pictures are given to (or taken
// from) the pages from the last one backwards, within min and max, until
// the counts add up to the pictures or every page stands at the bound.
void Settle(std::vector<int>& counts, int min, int max, int pictures)
{
    for (int& count : counts)
        count = std::min(count, max);
    const long missing = pictures - std::accumulate(counts.begin(), counts.end(), 0L);
    if (missing > 0)
        ShiftFromTheEnd(counts, static_cast<int>(missing), +1, max);
    else if (missing < 0)
        ShiftFromTheEnd(counts, static_cast<int>(-missing), -1, min);
}

} // namespace

namespace PictureDistribution {

std::vector<int> DrawWeights(int pages)
{
    std::vector<int> weights;
    for (int i = 0; i < pages; ++i)
        weights.push_back(static_cast<int>(MulDivRound(100, RandomNumber(), kRandomRange)));
    return weights;
}

std::vector<int> Distribute(int min, int max, int pictures, const std::vector<int>& weights)
{
    const int pages = static_cast<int>(weights.size());
    if (static_cast<long>(min) * pages >= pictures)
        return std::vector<int>(pages, min);
    if (static_cast<long>(max) * pages <= pictures)
        return std::vector<int>(pages, max);
    long weightSum = std::accumulate(weights.begin(), weights.end(), 0L);
    // Every page drew 0: they all weigh the same.
    const std::vector<int> used = weightSum > 0 ? weights : std::vector<int>(pages, 1);
    if (weightSum <= 0)
        weightSum = pages;
    const int base = min + FindStep(min, max, pictures, pages, weightSum);
    const long remainder = pictures - static_cast<long>(base) * pages;
    // A base count above the pictures leaves nothing to share.
    std::vector<int> counts = remainder < 0 ? std::vector<int>(pages, base)
                                            : ShareRemainder(min, max, base, static_cast<int>(remainder), used, weightSum);
    Settle(counts, min, max, pictures);
    return counts;
}

} // namespace PictureDistribution
