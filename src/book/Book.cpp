#include "book/Book.h"

#include "book/BookRoot.h"

Book::Book(BookRoot* root) : m_root(root) {}

Book::~Book() = default;
