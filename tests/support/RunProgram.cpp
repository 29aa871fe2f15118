/*
 * Spawns the program by PATH search with its standard output on a pipe, reads the pipe to its end,
 * then reaps the child and keeps its exit status.
 */
#include "RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

ProgramResult RunProgram(const std::vector<std::string>& arguments)
{
    ProgramResult result;
    if (arguments.empty())
        return result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The child closes both pipe ends after the dup2, so only its standard output holds the write
    // end.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        char chunk[65536];
        for (;;) {
            const ssize_t count = ::read(pipeEnds[0], chunk, sizeof chunk);
            if (count > 0)
                result.output.append(chunk, static_cast<size_t>(count));
            else if (count == 0 || errno != EINTR)
                break;
        }
    }
    ::close(pipeEnds[0]);
    if (spawned != 0)
        return result;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal leaves exitCode at -1.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
