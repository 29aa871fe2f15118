/*
 * Starts one child by fork and execv, keeps its pid in m_pid and ends it with SIGTERM, then
 * SIGKILL. HasEnded reaps the child without blocking and sets m_pid to -1 once it has exited; Stop
 * and ReadWhenWritten both rely on this to see that the server is gone.
 */
#include "ServerProcess.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

const char* const kTestPython = "/usr/bin/python3";

ServerProcess::~ServerProcess()
{
    Stop();
}

bool ServerProcess::Start(const std::vector<std::string>& arguments)
{
    Stop();
    // The pointer array is built before fork so that the child need not allocate. The pointers
    // point into the caller's strings.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // If the parent died before prctl took effect, no death signal would ever come, so the child
    // exits with 127 when its parent is no longer this one.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    m_pid = pid;
    return true;
}

void ServerProcess::Stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Waits up to 100 × 20 ms = 2 s. HasEnded sets m_pid to -1 on exit, so the SIGKILL below only
    // reaches a child that is still running.
    for (int i = 0; i < 100 && !HasEnded(); ++i)
        wxMilliSleep(20);
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

bool ServerProcess::HasEnded()
{
    // waitpid returns 0 while the child runs; any other result, an error included, counts as
    // ended.
    if (m_pid <= 0 || ::waitpid(m_pid, nullptr, WNOHANG) == 0)
        return m_pid <= 0;
    m_pid = -1;
    return true;
}

std::map<std::string, std::string> ServerProcess::ReadWhenWritten(const wxString& path, int timeoutMs)
{
    std::map<std::string, std::string> values;
    // Polls every 20 ms. It gives up once waited passes timeoutMs, or at once when the server has
    // ended.
    for (int waited = 0; !wxFileName::FileExists(path); waited += 20) {
        if (waited > timeoutMs || HasEnded())
            return values;
        wxMilliSleep(20);
    }
    std::ifstream in(path.fn_str());
    std::string line;
    // Lines without '=' are skipped. The value is everything after the first '=', and a repeated
    // key keeps its last value.
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}
