/*
 * Opens a file stream at the path, writes the book as XML through a simple packager, and succeeds
 * only if writing, closing and packaging all report no error.
 */
#include "book/persistence/WriteBookFile.h"

#include "book/Book.h"
#include "book/persistence/SimpleBookPackager.h"
#include "foundation/Version.h"
#include "foundation/XMLWriter.h"

#include <wx/wfstream.h>

bool WriteBookFile(Book& book, const wxString& path)
{
    SimpleBookPackager packager(false, "Lorvanta Designer", GetProgramVersion());
    wxFileOutputStream stream(path);
    if (!stream.IsOk())
        return false;
    bool written;
    {
        XMLWriter writer(&stream);
        // The inner block ends the writer's life before the stream is closed.
        written = book.Write(writer, packager);
    }
    return written && stream.Close() && !packager.GetErrors().HasErrors();
}
