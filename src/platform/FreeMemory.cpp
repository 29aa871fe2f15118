/*
 * Reads MemAvailable from /proc/meminfo and converts kilobytes to bytes.
 */
#include "platform/FreeMemory.h"

#include <cstdlib>
#include <fstream>
#include <string>

wxMemorySize GetFreeMemory()
{
    static const std::string kKey = "MemAvailable:";
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        // For example, "MemAvailable: 2048 kB" gives 2048 × 1024 = 2097152 bytes, because atoll
        // stops at the unit.
        if (line.compare(0, kKey.size(), kKey) == 0)
            return wxMemorySize(std::atoll(line.c_str() + kKey.size()) * 1024);
    }
    return wxMemorySize(-1);
}
