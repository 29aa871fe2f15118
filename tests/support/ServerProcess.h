// A helper server run as a child process for the length of a test: started
// from an argument array (never through a shell) and ended with SIGTERM,
// then SIGKILL, when the object goes away. The child also gets SIGTERM when
// the thread that started it ends, so a crashed test leaves no server behind.
#pragma once

#include <wx/string.h>

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // arguments[0] is the program's full path.
    bool Start(const std::vector<std::string>& arguments);
    void Stop();
    bool IsRunning() const { return m_pid > 0; }

    // Waits until the server wrote the file (atomically, by renaming) and
    // reads its "key=value" lines; empty when the time runs out or the
    // server ended.
    std::map<std::string, std::string> ReadWhenWritten(const wxString& path, int timeoutMs = 20000);

private:
    bool HasEnded();

    pid_t m_pid = -1;
};

// The Debian interpreter that the helper scripts run with (it has the
// packages they import).
extern const char* const kTestPython;
