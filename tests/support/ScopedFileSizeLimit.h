// Lets this process write files up to a given size only, for as long as the
// object lives: a write that would go beyond fails as on a full disk ("file
// too large") instead of raising SIGXFSZ. The hard limit stays untouched, so
// the old limit comes back at the end.
#pragma once

#include <csignal>
#include <sys/resource.h>

class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = m_active && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~ScopedFileSizeLimit()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // False when the limit could not be set (the test cannot run then).
    bool IsActive() const { return m_active; }

private:
    struct rlimit m_old = {};
    bool m_active = false;
    void (*m_handler)(int) = SIG_DFL;
};
