/*
 * Runs one strategy on a joinable wxThread: Entry calls the subclass's Execute, and CollectErrors
 * copies the strategy's messages into the thread's own list.
 */
#include "book/persistence/PersistenceThread.h"

#include "book/persistence/PersistenceStrategy.h"

PersistenceThread::PersistenceThread(PersistenceStrategy& strategy) : wxThread(wxTHREAD_JOINABLE), m_strategy(strategy)
{
}

PersistenceThread::~PersistenceThread() = default;

void* PersistenceThread::Entry()
{
    Execute();
    return nullptr;
}

void PersistenceThread::CollectErrors()
{
    m_errors.AddAll(m_strategy.GetErrors());
}
