// Runs a shell command line of a test (an outside tool that checks our
// results) and gives its standard output.
#pragma once

#include <string>

// The command's standard output; `status` receives its exit status when given.
std::string CommandOutput(const std::string& command, int* status = nullptr);
// Single-quotes a text for a shell command line.
std::string ShellQuote(const std::string& text);
