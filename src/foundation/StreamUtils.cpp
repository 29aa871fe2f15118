/*
 * Moves bytes between toolkit streams in bounded chunks. CopyStream reads at most limit bytes and
 * pushes each chunk through WriteFully. AddFileToArchive fills one archive entry with CopyStream
 * and then compares the count with the file's length.
 */
#include "foundation/StreamUtils.h"

#include <wx/archive.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <memory>

namespace {
constexpr size_t kCopyChunk = 65536;
}

std::uint64_t CopyStream(wxInputStream& in, wxOutputStream& out, std::uint64_t limit)
{
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    std::uint64_t total = 0;
    while (total < limit && in.IsOk() && out.IsOk()) {
        // With a limit of 100000, the pieces are 65536 and then 34464 bytes, so no more than limit
        // is ever read.
        const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(kCopyChunk, limit - total));
        const size_t read = in.Read(buffer.get(), piece).LastRead();
        if (read == 0)
            break;
        const size_t written = WriteFully(out, buffer.get(), read);
        total += written;
        // A short write ends the copy, and total counts only the bytes the output took.
        if (written < read)
            break;
    }
    return total;
}

size_t WriteFully(wxOutputStream& out, const void* data, size_t n)
{
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < n && out.IsOk()) {
        const size_t last = out.Write(bytes + written, n - written).LastWrite();
        // A write of nothing from a stream that still reports OK would otherwise loop forever.
        if (last == 0)
            break;
        written += last;
    }
    return written;
}

bool AddFileToArchive(wxArchiveOutputStream& archive, const wxString& name, const wxString& path,
                      const wxDateTime& time)
{
    wxLogNull quiet;
    wxFileInputStream file(path);
    if (!file.IsOk())
        return false;
    if (!archive.PutNextEntry(name, time.IsValid() ? time : wxFileName(path).GetModificationTime()))
        return false;
    const std::uint64_t copied = CopyStream(file, archive);
    // After a write error the toolkit's archive skips closing the entry's
    // compressor, and destroying the archive then crashes: the entry is
    // closed all the same, and the archive keeps its error.
    if (!archive.IsOk()) {
        // The first Reset clears the error so that CloseEntry does its work.
        archive.Reset();
        archive.CloseEntry();
        archive.Reset(wxSTREAM_WRITE_ERROR);
        return false;
    }
    const bool closed = archive.CloseEntry();
    const wxFileOffset length = file.GetLength();
    // A file whose length is unknown counts as incomplete, as does a copy shorter or longer than
    // the file.
    return closed && length != wxInvalidOffset && copied == static_cast<std::uint64_t>(length);
}
