// An output stream that keeps the MD5 digest of everything written to it, and
// the check of a downloaded file against its expected size and digest.
#pragma once

#include "foundation/MD5.h"

#include <wx/stream.h>

#include <cstdint>
#include <memory>

class HashStream : public wxOutputStream
{
public:
    HashStream();
    ~HashStream() override;

    // The digest of what was written since construction or the previous call,
    // as 32 lower-case hexadecimal digits; the digest then starts afresh (the
    // byte count does not).
    wxString GetDigest();

protected:
    wxFileOffset OnSysTell() const override;
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    std::unique_ptr<MD5Context> m_context;
    std::uint64_t m_count = 0;
};

// True when the file opens, is exactly `size` bytes long, all of them can be
// read, and their digest equals `digest` exactly (lower-case hexadecimal).
bool CheckFileDigest(const wxString& path, size_t size, const wxString& digest);
