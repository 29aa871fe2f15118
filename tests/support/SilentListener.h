// A loopback port where connecting hangs: it listens with a full accept
// queue and never accepts, so the system drops further connection requests
// and the client keeps retrying. For cancel and time-out tests of the
// connecting phase.
#pragma once

#include <vector>

class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int GetPort() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};
