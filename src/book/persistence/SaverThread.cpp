/*
 * Execute saves the book through the strategy, stores whether the save succeeded, and then
 * collects the strategy's messages, also after a failure.
 */
#include "book/persistence/SaverThread.h"

#include "book/persistence/PersistenceStrategy.h"

SaverThread::SaverThread(Book& book, PersistenceStrategy& strategy) : PersistenceThread(strategy), m_book(book)
{
}

SaverThread::~SaverThread() = default;

void SaverThread::Execute()
{
    m_success = GetStrategy().Save(m_book);
    CollectErrors();
}
