/*
 * Runs a shell command through popen, reads its standard output to the end, and turns pclose's
 * wait status into an exit code.
 */
#include "CommandOutput.h"

#include <cstdio>
#include <memory>

#include <sys/wait.h>

std::string CommandOutput(const std::string& command, int* status)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (status)
            *status = -1;
        return output;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int result = ::pclose(pipe);
    // A command ended by a signal gives -1, as a failed popen does.
    if (status)
        *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}
