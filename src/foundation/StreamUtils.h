// Copying between toolkit streams and adding files to archives.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class wxArchiveOutputStream;
class wxInputStream;
class wxOutputStream;

// Copies in 64 KB pieces while both streams are usable and answers the number
// of bytes written; stops early when the output takes less than was read, and
// reads no more than limit bytes.
std::uint64_t CopyStream(wxInputStream& in, wxOutputStream& out, std::uint64_t limit = UINT64_MAX);
// Writes until all n bytes went out or the stream fails; answers the bytes written.
size_t WriteFully(wxOutputStream& out, const void* data, size_t n);
// Adds the file at path as the archive's next entry `name`, dated with the
// given time, or the file's modification time when none is given. True when
// the entry holds all of the file's bytes.
bool AddFileToArchive(wxArchiveOutputStream& archive, const wxString& name, const wxString& path,
                      const wxDateTime& time = wxDefaultDateTime);
