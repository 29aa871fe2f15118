// The program's enciphered files: an 8-byte key made at random for each file
// and stored in it in the clear, followed by the data enciphered with ICE
// level 0 in independent 8-byte blocks, the last block filled up with a pad
// byte. The file carries no length; deciphering yields the pad bytes too.
//
// Anyone who has the file can decipher it: treat what goes through this
// stream as sensitive, keep the files private and short-lived.
#pragma once

#include <wx/stream.h>

#include <cstdint>
#include <memory>

class IceKey;

// A filter that enciphers everything written to it into its parent stream
// (which it does not own). A failed or short write of the parent sets the
// write error: IsOk() and Close() answer false and nothing more is written.
class CryptOutputStream : public wxFilterOutputStream
{
public:
    // key: the cipher key of that level (8 bytes for level 0).
    CryptOutputStream(wxOutputStream& parent, int level, const unsigned char* key, char padByte);
    // Closes the stream when that was not done.
    ~CryptOutputStream() override;

    // Writes the pending bytes as a last block filled up with the pad byte
    // (nothing when there are none). The parent stays open. True when every
    // block reached the parent.
    bool Close() override;

protected:
    // The number of plaintext bytes accepted.
    wxFileOffset OnSysTell() const override;
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    // Enciphers whole blocks in place and writes them to the parent; false
    // (with the write error set) when the parent does not take them all.
    bool WriteBlocks(unsigned char* data, size_t size);

    std::unique_ptr<IceKey> m_cipher;
    std::unique_ptr<unsigned char[]> m_buffer;
    unsigned char m_pending[8];
    size_t m_pendingCount = 0;
    unsigned char m_padByte;
    std::uint64_t m_total = 0;
};

// Writes a new random key to `stream` and answers a new enciphering stream
// over it (ICE level 0, that key, that pad byte), owned by the caller. Null
// when the stream is not usable or the key cannot be written.
CryptOutputStream* OpenCryptOutputStream(wxOutputStream& stream, char padByte);
