#include "foundation/BackgroundThread.h"

#include "foundation/ProgressMonitor.h"
#include "foundation/WorkItem.h"

#include <exception>

namespace {
// On the toolkit's scale of 0 to 100, where 50 is the default.
constexpr unsigned kWorkerPriority = 25;
}

BackgroundThread::BackgroundThread() : wxThreadHelper(wxTHREAD_JOINABLE)
{
}

BackgroundThread::~BackgroundThread()
{
    if (!m_started) {
        ClearItems();
        return;
    }
    if (!m_stopping) {
        ClearItems();
        m_stopping = true;
        m_pending.Post();
    }
    GetThread()->Wait();
    // Items queued from a running item while stopping began are dropped too.
    ClearItems();
}

bool BackgroundThread::Start()
{
    if (m_started)
        return true;
    // The thread is made here rather than in the constructor: the toolkit
    // creates the system thread at once, and one that never runs could not be
    // ended cleanly.
    if (CreateThread(wxTHREAD_JOINABLE) != wxTHREAD_NO_ERROR)
        return false;
    if (GetThread()->Run() != wxTHREAD_NO_ERROR)
        return false;
    m_started = true;
    // Set once the thread runs: the toolkit ignores a priority given to a
    // thread that exists but has not been started (it maps 25 to SCHED_BATCH).
    GetThread()->SetPriority(kWorkerPriority);
    return true;
}

bool BackgroundThread::AddItem(WorkItem* item)
{
    if (!item || m_stopping)
        return false;
    wxMutexLocker lock(m_queueLock);
    m_queue.Append(item);
    m_pending.Post();
    return true;
}

void BackgroundThread::ClearItems()
{
    wxMutexLocker lock(m_queueLock);
    while (WorkItemList::compatibility_iterator node = m_queue.GetFirst()) {
        m_pending.TryWait();
        delete node->GetData();
        m_queue.Erase(node);
    }
}

void BackgroundThread::RemoveItems(const std::function<bool(const WorkItem&)>& match)
{
    wxMutexLocker lock(m_queueLock);
    WorkItemList::compatibility_iterator node = m_queue.GetFirst();
    while (node) {
        WorkItemList::compatibility_iterator next = node->GetNext();
        if (match(*node->GetData())) {
            m_pending.TryWait();
            delete node->GetData();
            m_queue.Erase(node);
        }
        node = next;
    }
    // An item the worker is deleting cannot be asked; it is waited for,
    // since it may match.
    while (m_running && (m_deletingRunning || match(*m_running)))
        m_itemDone.Wait();
}

WorkItem* BackgroundThread::TakeItem()
{
    for (;;) {
        m_pending.Wait();
        if (m_stopping)
            return nullptr;
        wxMutexLocker lock(m_queueLock);
        // The count can run ahead of the queue when ClearItems emptied it
        // while this thread was waking up: then wait for the next item.
        if (WorkItemList::compatibility_iterator node = m_queue.GetFirst()) {
            WorkItem* item = node->GetData();
            m_queue.Erase(node);
            m_running = item;
            return item;
        }
    }
}

void BackgroundThread::FinishItem(WorkItem* item)
{
    {
        wxMutexLocker lock(m_queueLock);
        m_deletingRunning = true;
    }
    // Deleted outside the lock: an item's destructor may queue work.
    delete item;
    wxMutexLocker lock(m_queueLock);
    m_running = nullptr;
    m_deletingRunning = false;
    m_itemDone.Broadcast();
}

void* BackgroundThread::Entry()
{
    while (WorkItem* item = TakeItem()) {
        try {
            item->Run();
        } catch (const std::exception&) {
            // A failed item must not end the worker; the next one still runs.
        }
        if (m_monitor)
            m_monitor->SetPosition(0);
        FinishItem(item);
    }
    if (m_monitor)
        m_monitor->SetPosition(1);
    return nullptr;
}
