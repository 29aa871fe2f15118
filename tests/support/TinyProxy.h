// Debian's tinyproxy on loopback for one test, with its own configuration
// and log in a temporary folder, on a free port; its lifetime is bounded by
// the timeout command.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"

#include <string>

class TinyProxy
{
public:
    TinyProxy();

    bool IsRunning() const { return m_port != 0; }
    int GetPort() const { return m_port; }
    // "127.0.0.1:<port>"
    wxString GetAddress() const;
    std::string GetLog() const;

private:
    TempDir m_dir;
    ServerProcess m_process;
    int m_port = 0;
};
