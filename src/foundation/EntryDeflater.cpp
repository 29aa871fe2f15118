#include "foundation/EntryDeflater.h"

#include "foundation/StreamUtils.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <system_error>

namespace {
// Entries each worker may deflate ahead of the writer.
constexpr size_t kAheadPerThread = 2;
}

EntryDeflater::EntryDeflater(unsigned threads, int level) : m_threads(threads), m_level(level)
{
}

EntryDeflater::~EntryDeflater()
{
    Cancel();
}

unsigned EntryDeflater::DefaultThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

void EntryDeflater::Add(const wxString& name, const wxString& path)
{
    if (!m_workers.empty())
        return;
    Job job;
    job.name = name;
    job.path = path;
    m_jobs.push_back(std::move(job));
}

void EntryDeflater::Start()
{
    if (!m_workers.empty() || m_jobs.empty())
        return;
    const unsigned threads = static_cast<unsigned>(std::min<size_t>(m_threads, m_jobs.size()));
    m_started = wxDateTime::Now();
    m_ahead = kAheadPerThread * threads;
    for (unsigned i = 0; i < threads; ++i) {
        try {
            m_workers.emplace_back(&EntryDeflater::Work, this);
        } catch (const std::system_error&) {
            break;
        }
    }
}

void EntryDeflater::Work()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // The toolkit keeps a thread's log switch in a record it makes on the
    // thread's first use, listed under a lock it makes on the first use by
    // any thread: switched under m_lock, the first worker makes that lock
    // before the others use it.
    wxLogNull quiet;
    for (;;) {
        m_changed.wait(lock, [this] {
            return m_stopping || m_taken >= m_jobs.size() || m_taken < m_next + m_ahead;
        });
        if (m_stopping || m_taken >= m_jobs.size())
            return;
        const size_t index = m_taken++;
        lock.unlock();
        std::unique_ptr<TempFile> output = Deflate(m_jobs[index]);
        lock.lock();
        Job& job = m_jobs[index];
        job.done = true;
        // An entry the writer skipped over, or one finished after a cancel,
        // goes at once.
        if (index >= m_next && !m_stopping)
            job.output = std::move(output);
        m_changed.notify_all();
        if (output) {
            lock.unlock();
            output.reset();
            lock.lock();
        }
    }
}

std::unique_ptr<TempFile> EntryDeflater::Deflate(const Job& job) const
{
    auto output = std::make_unique<TempFile>(wxS("lvz"));
    if (output->GetPath().empty())
        return nullptr;
    // Buffered output whose write error stays once it happened: the
    // toolkit's archive forgets a failed last write of an entry otherwise.
    wxFFileOutputStream file(output->GetPath());
    bool deflated = file.IsOk();
    if (deflated) {
        wxZipOutputStream zip(file, m_level, wxConvUTF8);
        deflated = AddFileToArchive(zip, job.name, job.path, m_started) && zip.Close();
    }
    if (!file.Close() || !deflated)
        return nullptr;
    return output;
}

bool EntryDeflater::WriteEntry(size_t index, wxZipOutputStream& archive)
{
    if (index >= m_jobs.size() || index < m_next)
        return false;
    if (m_workers.empty()) {
        m_next = index + 1;
        return AddFileToArchive(archive, m_jobs[index].name, m_jobs[index].path, wxDateTime::Now());
    }
    std::vector<std::unique_ptr<TempFile>> skipped;
    std::unique_ptr<TempFile> deflated;
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (size_t i = m_next; i < index; ++i)
            skipped.push_back(std::move(m_jobs[i].output));
        m_next = index;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_jobs[index].done; });
        deflated = std::move(m_jobs[index].output);
        m_next = index + 1;
        m_changed.notify_all();
    }
    return deflated && CopyDeflated(deflated->GetPath(), archive);
}

bool EntryDeflater::CopyDeflated(const wxString& path, wxZipOutputStream& archive)
{
    wxLogNull quiet;
    wxFileInputStream file(path);
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file, wxConvUTF8);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    if (!entry)
        return false;
    entry->SetDateTime(wxDateTime::Now());
    return archive.CopyEntry(entry.release(), zip) && archive.CloseEntry();
}

void EntryDeflater::Cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        m_changed.notify_all();
    }
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
    m_jobs.clear();
}
