// Writes a book into its document file on a worker thread. The GUI thread
// neither draws nor changes the book meanwhile: the writer switches its
// pictures to the stored copies.
#pragma once

#include "book/persistence/PersistenceThread.h"

class Book;

class SaverThread : public PersistenceThread
{
public:
    // The book is not owned.
    SaverThread(Book& book, PersistenceStrategy& strategy);
    ~SaverThread() override;

    void Execute() override;
    bool Succeeded() const { return m_success; }

private:
    Book& m_book;
    bool m_success = false;
};
