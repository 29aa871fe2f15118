// Reads a document file into a book on a worker thread.
#pragma once

#include "book/persistence/PersistenceThread.h"

class Book;

class LoaderThread : public PersistenceThread
{
public:
    explicit LoaderThread(PersistenceStrategy& strategy);
    // Gives back a book that nobody took.
    ~LoaderThread() override;

    void Execute() override;
    // The loaded book with its reference, or null; the thread keeps nothing.
    Book* TakeBook();

private:
    Book* m_book = nullptr;
};
