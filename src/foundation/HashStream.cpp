/*
 * Feeds every written byte into an MD5 context and counts them. GetDigest finishes and restarts
 * the context, and CheckFileDigest streams a file through it to compare its size and digest.
 */
#include "foundation/HashStream.h"

#include "foundation/StreamUtils.h"
#include "foundation/TextUtils.h"

#include <wx/log.h>
#include <wx/wfstream.h>

HashStream::HashStream() : m_context(new MD5Context)
{
    MD5Init(m_context.get());
}

HashStream::~HashStream() = default;

wxString HashStream::GetDigest()
{
    unsigned char digest[16];
    MD5Final(digest, m_context.get());
    // Restarts the context so that later writes begin a new digest, while m_count keeps running
    // for OnSysTell.
    MD5Init(m_context.get());
    return FormatSixteenBytes("%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x", digest);
}

wxFileOffset HashStream::OnSysTell() const
{
    return static_cast<wxFileOffset>(m_count);
}

size_t HashStream::OnSysWrite(const void* buffer, size_t size)
{
    MD5Update(m_context.get(), static_cast<const unsigned char*>(buffer), size);
    m_count += size;
    return size;
}

bool CheckFileDigest(const wxString& path, size_t size, const wxString& digest)
{
    wxLogNull quiet;
    wxFileInputStream file(path);
    // Checking the length first avoids hashing a file of the wrong size.
    if (!file.IsOk() || file.GetLength() != static_cast<wxFileOffset>(size))
        return false;
    HashStream hash;
    if (CopyStream(file, hash) != size)
        return false;
    return hash.GetDigest() == digest;
}
