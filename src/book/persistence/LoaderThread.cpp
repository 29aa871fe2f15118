/*
 * Runs the strategy's load on the worker thread and holds the book until TakeBook hands it over. A
 * book nobody took loses its reference with the thread.
 */
#include "book/persistence/LoaderThread.h"

#include "book/Book.h"
#include "book/persistence/PersistenceStrategy.h"

LoaderThread::LoaderThread(PersistenceStrategy& strategy) : PersistenceThread(strategy)
{
}

LoaderThread::~LoaderThread()
{
    if (m_book)
        m_book->DecRef();
}

void LoaderThread::Execute()
{
    m_book = GetStrategy().Load();
    CollectErrors();
}

Book* LoaderThread::TakeBook()
{
    Book* book = m_book;
    m_book = nullptr;
    return book;
}
