/*
 * Runs a tool with its standard input and output on pipes: a second thread feeds the input while
 * the calling thread drains the output, and then the child is reaped.
 */
#include "RunTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

extern char** environ;

namespace {
void WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A write error or a zero-length write ends feeding; the end is closed either way, so the
        // tool sees end of input.
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    ::close(fd);
}

std::string ReadAll(int fd)
{
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        data.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return data;
}
}

int RunTool(const std::vector<std::string>& argv, const std::string& input, std::string* output)
{
    // A tool that ends without reading all its input must not take the
    // test down with it.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    // O_CLOEXEC keeps the pipe ends out of the child except where dup2 places them on descriptors
    // 0 and 1.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return -1;
    }

    // Feeding and reading at the same time avoids a deadlock in which both sides block on full
    // pipe buffers.
    std::thread feeder(WriteAll, in[1], input);
    std::string collected = ReadAll(out[0]);
    feeder.join();
    // With a null output pointer the output is discarded, but it is still drained so the tool can
    // finish.
    if (output)
        *output = std::move(collected);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A tool ended by a signal gives -1, as does a failed spawn.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
