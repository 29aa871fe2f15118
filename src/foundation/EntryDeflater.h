// The entries of a zip archive, deflated ahead of the writer. Worker threads
// compress the next entries, a few ahead of the one being written, each into
// a one-entry archive of its own in the private temporary folder; the writer
// copies the finished data into its archive in order, as it is, without
// compressing again. The entries come out with the names, order, method and
// data a one-thread write gives them.
//
// Threads: the owner's thread adds, starts, writes, cancels and destroys;
// workers only deflate. The job list is fixed once started; each job's state
// and output change only under m_lock. Workers read the start time made
// before they start and make no time of their own: making one sets up the
// C library's time zone again, which its own lock guards out of the
// sanitizer's sight.
#pragma once

#include "foundation/TempFile.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class wxZipOutputStream;

class EntryDeflater
{
public:
    // level: the archive's compression level. Without threads every entry is
    // compressed straight into the archive while it is written.
    EntryDeflater(unsigned threads, int level);
    // Cancels.
    ~EntryDeflater();
    EntryDeflater(const EntryDeflater&) = delete;
    EntryDeflater& operator=(const EntryDeflater&) = delete;

    // The cores of this machine, at least 1.
    static unsigned DefaultThreads();

    // The next entry: the file at path stored under name. Only before Start.
    void Add(const wxString& name, const wxString& path);
    size_t GetCount() const { return m_jobs.size(); }
    // Starts the workers. A thread that cannot be started is one fewer; with
    // none, entries are compressed while they are written.
    void Start();
    // Writes entry index as the archive's next entry, stamped with the current
    // local time, once its worker has finished it; entries skipped over are
    // dropped. True when the entry holds all of its file's bytes.
    bool WriteEntry(size_t index, wxZipOutputStream& archive);
    // Stops the workers (each finishes the entry it is on) and drops every
    // deflated entry not yet written, with its file.
    void Cancel();

private:
    struct Job {
        wxString name;
        wxString path;
        bool done = false;
        // The one-entry archive; null when deflating failed or was dropped.
        std::unique_ptr<TempFile> output;
    };

    void Work();
    // Compresses the job's file into a one-entry archive; null on failure.
    std::unique_ptr<TempFile> Deflate(const Job& job) const;
    // Copies the entry of the one-entry archive into the archive.
    static bool CopyDeflated(const wxString& path, wxZipOutputStream& archive);

    const unsigned m_threads;
    const int m_level;
    // The time of Start, which the one-entry archives carry; the writer
    // stamps each entry again as it copies it.
    wxDateTime m_started;
    std::vector<Job> m_jobs;
    std::vector<std::thread> m_workers;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // The first job no worker has taken yet.
    size_t m_taken = 0;
    // The job the writer waits for or writes next: workers stay below it plus
    // the number of entries they may deflate ahead.
    size_t m_next = 0;
    size_t m_ahead = 0;
    bool m_stopping = false;
};
