// A loopback server that misbehaves (misbehavingserver.py), for the tests of
// what a transfer does when its server lets it down: it accepts connections
// and then says nothing, or sends a few lines of garbage and then nothing,
// or passes each connection on to a real server but stops reading from the
// client after a number of bytes, as a server that stalls in the middle of
// an upload does. Every connection is held for 20 seconds, then closed.
#pragma once

#include "ServerProcess.h"
#include "TempDir.h"
#include "TestServerSetup.h"

#include <string>

class MisbehavingServer
{
public:
    enum class Kind { Silent, Garbage, Stall };

    // On the setup's address and port (its account plays no part); a
    // stalling one passes connections on to the target ("address:port") and
    // stops reading after stallAfter bytes.
    explicit MisbehavingServer(Kind kind, const TestServerSetup& setup = TestServerSetup(),
                               const std::string& target = std::string(), size_t stallAfter = 0);

    bool IsRunning() const { return m_port != 0; }
    int GetPort() const { return m_port; }
    // "<scheme>://<address>:<port>/<path>"
    wxString Url(const wxString& scheme, const wxString& path) const;
    // How many connections it accepted, and how many of them stalled.
    size_t GetConnections() const;
    size_t GetStalls() const;

private:
    TempDir m_dir;
    std::string m_address;
    ServerProcess m_process;
    int m_port = 0;
};

// What the kind is called in a test's trace.
const char* KindName(MisbehavingServer::Kind kind);
// "127.0.0.1:<port>", a stalling server's target.
std::string LoopbackTarget(int port);
