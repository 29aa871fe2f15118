// What the user chose in the page-count dialog: the new page count (0 when
// the price list offered none for the book) and whether page numbers are
// printed.
#pragma once

struct PageCountChoice {
    unsigned pageCount = 0;
    bool printPageNumbers = false;
};
