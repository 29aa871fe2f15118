// Runs queued work items one after another on one worker thread and tells a
// progress monitor after each one.
//
// Threads: the GUI thread constructs, adds items, starts and destroys; the
// worker runs Entry. The queue is touched only under m_queueLock; the
// semaphore counts the queued items (plus one wake-up when stopping), so the
// worker sleeps without polling. Items run with no lock held; the item being
// run is noted under m_queueLock, and m_itemDone is signalled once it has
// been deleted.
#pragma once

#include "foundation/WorkItemList.h"

#include <wx/thread.h>

#include <atomic>
#include <functional>

class ProgressMonitor;
class WorkItem;

class BackgroundThread : public wxThreadHelper
{
public:
    BackgroundThread();
    // A started worker drops the items still queued, finishes the one that is
    // running and is waited for; a worker never started deletes its items
    // without running them.
    ~BackgroundThread() override;

    // Set before Start; not owned. Receives SetPosition(0) after every item
    // and SetPosition(1) when the worker ends.
    void SetMonitor(ProgressMonitor* monitor) { m_monitor = monitor; }

    // Starts the worker at a low priority; later calls do nothing. False when
    // the thread could not be started.
    bool Start();
    // Queues item; the queue owns it from then on. False for a null item or
    // once the worker is stopping (the caller keeps the item then).
    bool AddItem(WorkItem* item);
    // Deletes every item still queued, without running it.
    void ClearItems();
    // Deletes the queued items that match, without running them, and waits
    // while the item being run matches, until the worker has deleted it.
    // match must not block; it is asked under the queue lock, and of the
    // running item it may read only what the item's run leaves unchanged.
    void RemoveItems(const std::function<bool(const WorkItem&)>& match);

protected:
    void* Entry() override;

private:
    // The next item, noted as running, or null once the worker is stopping.
    WorkItem* TakeItem();
    // Deletes the item that ran and wakes RemoveItems.
    void FinishItem(WorkItem* item);

    ProgressMonitor* m_monitor = nullptr;
    bool m_started = false;
    // Written by the GUI thread, read by the worker.
    std::atomic<bool> m_stopping{false};
    WorkItemList m_queue;
    wxMutex m_queueLock;
    WorkItem* m_running = nullptr;
    // Set while the worker deletes the item that ran: nobody may look at it then.
    bool m_deletingRunning = false;
    wxCondition m_itemDone{m_queueLock};
    wxSemaphore m_pending{0, 0};
};
