// A joinable worker thread that runs one persistence strategy once, while
// the GUI thread waits for it behind the progress dialog. It keeps the
// strategy's messages in a list of its own, read after the thread ended.
#pragma once

#include "foundation/ErrorList.h"

#include <wx/thread.h>

class PersistenceStrategy;

class PersistenceThread : public wxThread
{
public:
    explicit PersistenceThread(PersistenceStrategy& strategy);
    ~PersistenceThread() override;

    // Runs the strategy on the calling thread: the thread body, and the
    // fallback when no thread could be started.
    virtual void Execute() = 0;

    // Read once the thread ended.
    const ErrorList& GetErrors() const { return m_errors; }

protected:
    void* Entry() override;
    PersistenceStrategy& GetStrategy() { return m_strategy; }
    // Appends the strategy's messages to the thread's list.
    void CollectErrors();

private:
    PersistenceStrategy& m_strategy;
    ErrorList m_errors;
};
