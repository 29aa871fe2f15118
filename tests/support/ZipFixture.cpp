/*
 * Writes the members with a wxZipOutputStream over a file stream, giving up at the first entry
 * that cannot be started or written; success needs both streams to close.
 */
#include "ZipFixture.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <fstream>
#include <iterator>

bool WriteZip(const wxString& path, const ZipMembers& members)
{
    wxFFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    wxZipOutputStream zip(file);
    for (const auto& member : members) {
        // A name ending in "/" is a folder entry.
        const wxString name = wxString::FromUTF8(member.first);
        if (name.EndsWith("/")) {
            if (!zip.PutNextDirEntry(name))
                return false;
            continue;
        }
        if (!zip.PutNextEntry(name))
            return false;
        zip.Write(member.second.data(), member.second.size());
        if (!zip.IsOk())
            return false;
    }
    // Closing the zip stream finishes the archive, so the file stream is closed after it.
    return zip.Close() && file.Close();
}

std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
