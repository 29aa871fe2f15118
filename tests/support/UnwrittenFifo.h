// A FIFO that nobody writes to, in place of a file a test hands the program.
// Opening it for reading waits for a writer, which a program that opens it
// carelessly would do forever: so that such a fault fails the test rather
// than hanging it, after the grace time the FIFO is opened for writing and
// closed again whenever a reader waits on it (the stuck reader then reads an
// empty file).
#pragma once

#include <wx/string.h>

#include <atomic>
#include <string>
#include <thread>

class UnwrittenFifo
{
public:
    explicit UnwrittenFifo(const wxString& path, long graceMs = 3000);
    ~UnwrittenFifo();
    UnwrittenFifo(const UnwrittenFifo&) = delete;
    UnwrittenFifo& operator=(const UnwrittenFifo&) = delete;

    bool IsMade() const { return m_made; }

private:
    void Watch(long graceMs);

    std::string m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
