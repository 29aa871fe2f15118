/*
 * Enciphers everything written to it into a parent stream, in independent 8-byte ICE blocks. Each
 * OnSysWrite joins the carried-over partial block with new input in a 64 KiB work buffer, passes
 * the whole blocks to WriteBlocks, and keeps the remainder (0 to 7 bytes) in m_pending for the
 * next call. Close pads that remainder with the pad byte and writes it as the last block.
 * OpenCryptOutputStream first writes a fresh key to the parent in the clear, then builds the
 * stream over it.
 */
#include "foundation/CryptOutputStream.h"

#include "foundation/IceKey.h"
#include "foundation/Numbers.h"
#include "foundation/StreamUtils.h"

#include <cstring>

#include <string.h>

namespace {
constexpr size_t kBufferSize = 65536;
constexpr size_t kBlockSize = 8;
constexpr size_t kKeySize = 8;
constexpr int kFileLevel = 0;
}

CryptOutputStream::CryptOutputStream(wxOutputStream& parent, int level, const unsigned char* key, char padByte)
    : wxFilterOutputStream(parent), m_cipher(new IceKey(level)), m_buffer(new unsigned char[kBufferSize]),
      m_padByte(static_cast<unsigned char>(padByte))
{
    m_cipher->set(key);
}

CryptOutputStream::~CryptOutputStream()
{
    Close();
    // Runs after Close, so no plaintext remains in the work buffer or the pending bytes once the
    // stream is gone.
    explicit_bzero(m_buffer.get(), kBufferSize);
    explicit_bzero(m_pending, sizeof m_pending);
}

bool CryptOutputStream::Close()
{
    // After a write error nothing more reaches the parent. For example, 3 pending bytes become one
    // block with 5 pad bytes.
    if (m_pendingCount > 0 && IsOk()) {
        std::memset(m_pending + m_pendingCount, m_padByte, kBlockSize - m_pendingCount);
        WriteBlocks(m_pending, kBlockSize);
    }
    // Reset so that the Close in the destructor writes no second final block.
    m_pendingCount = 0;
    const bool closed = wxFilterOutputStream::Close();
    return closed && IsOk();
}

wxFileOffset CryptOutputStream::OnSysTell() const
{
    return static_cast<wxFileOffset>(m_total);
}

size_t CryptOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    // After a failed write the file has a gap: nothing more may follow it.
    if (!IsOk())
        return 0;
    const unsigned char* input = static_cast<const unsigned char*>(buffer);
    unsigned char* work = m_buffer.get();
    size_t fill = m_pendingCount;
    // The carried-over bytes go first, so a block can span two calls.
    std::memcpy(work, m_pending, fill);
    size_t taken = 0;
    while (taken < size) {
        const size_t part = std::min(size - taken, kBufferSize - fill);
        std::memcpy(work + fill, input + taken, part);
        fill += part;
        taken += part;
        // Example: 3 pending bytes and 10 new ones give fill 13. Whole blocks take 8 bytes, the
        // other 5 move to the front and stay pending.
        const size_t whole = fill - fill % kBlockSize;
        if (whole > 0 && !WriteBlocks(work, whole)) {
            // The pending bytes are dropped, and 0 makes the base stream see the write as failed.
            m_pendingCount = 0;
            return 0;
        }
        std::memmove(work, work + whole, fill - whole);
        fill -= whole;
    }
    std::memcpy(m_pending, work, fill);
    m_pendingCount = fill;
    // Counts plaintext only; padding is not included.
    m_total += size;
    return size;
}

bool CryptOutputStream::WriteBlocks(unsigned char* data, size_t size)
{
    // Each block is enciphered on its own, in place, so the caller's buffer holds ciphertext
    // afterwards.
    for (size_t offset = 0; offset < size; offset += kBlockSize)
        m_cipher->encrypt(data + offset, data + offset);
    if (WriteFully(*m_parent_o_stream, data, size) == size && m_parent_o_stream->IsOk())
        return true;
    m_lasterror = wxSTREAM_WRITE_ERROR;
    return false;
}

CryptOutputStream* OpenCryptOutputStream(wxOutputStream& stream, char padByte)
{
    if (!stream.IsOk())
        return nullptr;
    unsigned char key[kKeySize];
    // RandomNumber() / 8388607 spans 0 to 256 for the C library's RAND_MAX; 256 wraps to 0.
    for (unsigned char& byte : key)
        byte = static_cast<unsigned char>(RandomNumber() / 8388607);
    CryptOutputStream* crypt = nullptr;
    if (WriteFully(stream, key, kKeySize) == kKeySize && stream.IsOk())
        crypt = new CryptOutputStream(stream, kFileLevel, key, padByte);
    // Only the cipher keeps the key; the local copy is wiped whether or not the stream was made.
    explicit_bzero(key, sizeof key);
    return crypt;
}
