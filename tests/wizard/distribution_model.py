#!/usr/bin/env python3
"""An independent model of how the automatic fill spreads pictures over pages.

Reads from standard input one case a line, as PictureDistributionTest writes
them: "min max pictures | w1 w2 ... | c1 c2 ...", the weights the program drew
and the counts it computed. Computes the counts here from the weights and
prints every case that differs. Exit status 0 when all agree.

The rules: every page gets min when min pages already take the pictures, max
when max pages cannot; otherwise the smallest step b with
(min + b) * P + round(S * (R - b) / 1000) >= N, R = 10 * (max - min), gives the
base count min + b, and the remainder N - base * P is shared by weight with
the rounding error carried from page to page. Weights that add up to 0 count
as 1 each. Then every page above max keeps max, and while the counts miss the
pictures, pages from the last one backwards get one more (never above max) or
one less (never below min); a negative remainder starts from the base count.
"""

import math
import sys


def lround(x):
    """C's lround: halves away from zero, exact for every double."""
    whole = math.floor(abs(x))
    if abs(x) - whole >= 0.5:
        whole += 1
    return int(math.copysign(whole, x))


def shift_from_the_end(counts, steps, direction, bound):
    moved = True
    while steps > 0 and moved:
        moved = False
        for i in reversed(range(len(counts))):
            if steps == 0:
                break
            if counts[i] == bound:
                continue
            counts[i] += direction
            steps -= 1
            moved = True


def distribute(low, high, pictures, weights):
    pages = len(weights)
    if low * pages >= pictures:
        return [low] * pages
    if high * pages <= pictures:
        return [high] * pages
    total = sum(weights)
    if total == 0:
        weights = [1] * pages
        total = pages
    reach = 10 * (high - low)
    step = high - low
    for i in range(high - low):
        if (low + i) * pages + lround(float(total) * float(reach - i) / 1000.0) >= pictures:
            step = i
            break
    base = low + step
    remainder = pictures - base * pages
    if remainder < 0:
        counts = [base] * pages
    else:
        counts = share(low, high, base, remainder, weights, total)
    counts = [min(count, high) for count in counts]
    missing = pictures - sum(counts)
    if missing > 0:
        shift_from_the_end(counts, missing, +1, high)
    elif missing < 0:
        shift_from_the_end(counts, -missing, -1, low)
    return counts


def share(low, high, base, remainder, weights, total):
    q = remainder * 1000.0 / total
    counts = []
    error = 0
    for w in weights:
        x = lround(w * q / 1000.0)
        y = lround(w * q)
        error += y - 1000 * x
        count = base + x
        if count < high and error > 499:
            count += 1
            error -= 1000
        elif count > low and error <= -500:
            count -= 1
            error += 1000
        counts.append(count)
    return counts


def main():
    differences = 0
    for number, line in enumerate(sys.stdin, 1):
        head, weights, counts = line.split("|")
        low, high, pictures = (int(v) for v in head.split())
        weights = [int(v) for v in weights.split()]
        counts = [int(v) for v in counts.split()]
        expected = distribute(low, high, pictures, weights)
        if expected != counts:
            differences += 1
            print(f"case {number}: min {low} max {high} pictures {pictures} weights {weights}: "
                  f"program {counts}, model {expected}")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
