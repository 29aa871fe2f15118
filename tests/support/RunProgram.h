// Runs an outside program (xmllint, xmlwf ...) with an argument array, no
// shell, and collects what it writes to standard output.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    // The exit status, or -1 when the program could not be run or was killed.
    int exitCode = -1;
    std::string output;
};

ProgramResult RunProgram(const std::vector<std::string>& arguments);
