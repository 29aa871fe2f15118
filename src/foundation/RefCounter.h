// Intrusive reference count, starting at 1 for the creator. The count is
// atomic: documents and picture proxies are shared with worker threads.
#pragma once

#include <atomic>

class RefCounter
{
public:
    RefCounter() = default;
    RefCounter(const RefCounter&) = delete;
    RefCounter& operator=(const RefCounter&) = delete;
    virtual ~RefCounter() = default;

    void IncRef() { m_count.fetch_add(1, std::memory_order_relaxed); }
    // The release that brings the count to 0 deletes the object.
    void DecRef()
    {
        if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1)
            OnLastRelease();
    }
    int GetRefCount() const { return m_count.load(std::memory_order_relaxed); }

protected:
    // Runs once the count has reached 0, while the object is still whole.
    // A kind that other threads reach through plain pointers (a picture proxy
    // on the image cache's lists) takes itself off them here, before any of
    // its destructors runs.
    virtual void OnLastRelease() { delete this; }

private:
    std::atomic<int> m_count{1};
};
