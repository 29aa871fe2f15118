// Reproducible pseudo-random test data.
#pragma once

#include <random>
#include <string>

// Equal seeds give equal bytes: each one is the low eight bits of one Mersenne Twister draw.
inline std::string RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator());
    return bytes;
}
