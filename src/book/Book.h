// The document of one product. It owns exactly one product root.
#pragma once

#include <memory>

class BookRoot;

class Book
{
public:
    // Takes over the root, which must not be null.
    explicit Book(BookRoot* root);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    const BookRoot& GetRoot() const { return *m_root; }
    BookRoot& GetRoot() { return *m_root; }

private:
    std::unique_ptr<BookRoot> m_root;
};
