// Runs an outside tool (xorriso, hunspell, ...) that a test checks against:
// started with an argument array, never through a shell.
#pragma once

#include <string>
#include <vector>

// Feeds input to the tool's standard input, collects its standard output in
// output (when not null) and answers its exit status; -1 when it could not be
// started or ended by a signal. Its standard error goes to the test's.
int RunTool(const std::vector<std::string>& argv, const std::string& input = {}, std::string* output = nullptr);
