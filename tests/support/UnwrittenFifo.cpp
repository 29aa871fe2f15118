/*
 * Makes the FIFO and, only when mkfifo succeeded, starts the watcher thread; the destructor raises
 * m_stop, joins the thread and removes the FIFO.
 */
#include "UnwrittenFifo.h"

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Polling step, so a stop request ends the watcher within about this long.
constexpr auto kLook = std::chrono::milliseconds(20);
}

UnwrittenFifo::UnwrittenFifo(const wxString& path, long graceMs) : m_path(path.fn_str().data())
{
    // This fails when the path already exists; then nothing is watched or unlinked.
    m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
    if (m_made)
        m_watcher = std::thread(&UnwrittenFifo::Watch, this, graceMs);
}

UnwrittenFifo::~UnwrittenFifo()
{
    m_stop = true;
    if (m_watcher.joinable())
        m_watcher.join();
    if (m_made)
        ::unlink(m_path.c_str());
}

void UnwrittenFifo::Watch(long graceMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    while (!m_stop && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kLook);
    // Opening for writing without waiting succeeds only while a reader has
    // the FIFO open.
    while (!m_stop) {
        const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
        std::this_thread::sleep_for(kLook);
    }
}
