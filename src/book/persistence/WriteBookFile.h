// Writes a book on its own into a plain book file, its pictures named as
// they are and left where they are (a simple packager of this program).
// Used where a book is made by a tool rather than saved by the customer.
#pragma once

#include <wx/string.h>

class Book;

// False when the file cannot be written or the write reported an error.
bool WriteBookFile(Book& book, const wxString& path);
