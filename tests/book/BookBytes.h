// The bytes of a book file written through a packager, for the tests of the
// book file.
#pragma once

#include "book/Book.h"
#include "foundation/XMLWriter.h"

#include <wx/mstream.h>

#include <string>

inline std::string WriteBookBytes(Book& book, BookPackager& packager, bool* result = nullptr)
{
    wxMemoryOutputStream stream;
    {
        XMLWriter writer(&stream);
        const bool written = book.Write(writer, packager);
        if (result)
            *result = written;
    }
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
