// While it lives, new threads cannot be made: their default stack is larger
// than the address space holds. For tests of a failed thread start.
#pragma once

#include <pthread.h>

#include <cstddef>

class NoNewThreads
{
public:
    NoNewThreads()
    {
        m_saved = pthread_getattr_default_np(&m_defaults) == 0;
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t(1) << 50);
        m_active = m_saved && pthread_setattr_default_np(&huge) == 0;
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads()
    {
        if (m_active)
            pthread_setattr_default_np(&m_defaults);
        if (m_saved)
            pthread_attr_destroy(&m_defaults);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

    // Whether the default was changed (and is put back on destruction).
    bool IsActive() const { return m_active; }

private:
    pthread_attr_t m_defaults;
    bool m_saved = false;
    bool m_active = false;
};
