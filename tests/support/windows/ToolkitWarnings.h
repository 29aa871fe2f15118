// The warnings the toolkit writes to its log (GLib's structured log), of one
// log domain such as "Gtk", recorded while the process runs; each is still
// written to standard error as before. GLib takes one log writer per
// process, set before its first message: a test starts recording once, in
// a fresh process (EXPECT_IN_FRESH_PROCESS), before the toolkit starts.
#pragma once

#include <string>
#include <vector>

class ToolkitWarnings
{
public:
    // Starts recording the warnings and critical messages of the domain;
    // false when the running GLib has no log writer to replace.
    static bool Record(const std::string& domain);
    // The texts recorded so far, oldest first.
    static std::vector<std::string> Recorded();
};
