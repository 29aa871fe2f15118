// For programs of the test bed that make text boxes, which take their size
// from the screen: without a display, the program runs itself again under
// xvfb-run at the test screen's size and 96 dpi.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <vector>

// Returns only when there is a display, or when xvfb-run cannot be started
// (then false).
inline bool RunAgainUnderXvfbWithoutDisplay(int argc, char** argv)
{
    if (std::getenv("DISPLAY"))
        return true;
    std::vector<char*> again = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1280x1024x24 -dpi 96")};
    for (int i = 0; i < argc; ++i)
        again.push_back(argv[i]);
    again.push_back(nullptr);
    execvp(again[0], again.data());
    return false;
}
