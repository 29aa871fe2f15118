/*
 * Checks the MD5 routines in three ways. The RFC 1321 suite is fed in pieces of several sizes,
 * random data around the 64-byte block edges must agree with md5sum, and a single HashStream write
 * of more than 4 GiB must be fully digested. That last write reads from RepeatedZeros, which maps
 * one 1 MiB zero-filled memory file at every 1 MiB step of a reserved address range, so the whole
 * length costs about 1 MiB of memory.
 */
#include "foundation/HashStream.h"
#include "foundation/MD5.h"

#include "support/Md5sum.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {
std::string Digest(const std::string& text, size_t pieceLength)
{
    MD5Context context;
    MD5Init(&context);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Feeds the text in slices of pieceLength bytes, the last one shorter: 10 bytes in pieces of 7
    // become updates of 7 and 3. Empty text makes no update at all.
    for (size_t offset = 0; offset < text.size(); offset += pieceLength)
        MD5Update(&context, bytes + offset, std::min(pieceLength, text.size() - offset));
    unsigned char digest[16];
    MD5Final(digest, &context);
    char hex[33];
    // Each snprintf writes two hex digits plus a terminator, so after the last one hex[32] ends
    // the 32-character string.
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}
}

TEST(MD5Test, MatchesTheRfc1321TestSuite)
{
    const struct
    {
        const char* text;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& entry : suite) {
        for (size_t piece : {size_t(1), size_t(7), size_t(64), size_t(1000)})
            EXPECT_EQ(Digest(entry.text, piece), entry.digest) << '"' << entry.text << "\" in pieces of " << piece;
    }
}

TEST(MD5Test, AgreesWithMd5sumAroundBlockBoundaries)
{
    TempDir temp;
    // MD5 padding needs 1 byte plus an 8-byte length, which fit after 55 bytes but not after 56,
    // so 55 to 57 and 119 to 120 straddle the point where an extra block is added.
    for (size_t length : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 100000u}) {
        const std::string data = RandomBytes(length, unsigned(length));
        const wxString path = temp.Path("data");
        std::ofstream(path.utf8_string(), std::ios::binary) << data;
        const std::string expected = Md5sum(path.utf8_string());
        ASSERT_EQ(expected.size(), 32u);
        // A piece longer than the data means a single update covering everything.
        EXPECT_EQ(Digest(data, data.size() + 1), expected) << length;
        // 61 does not divide 64, so the updates keep starting at different places within a block.
        EXPECT_EQ(Digest(data, 61), expected) << length;
    }
}

// A read-only view of `length` zero bytes that needs only 1 MiB of memory:
// one zero-filled memory file mapped again and again side by side.
class RepeatedZeros
{
public:
    explicit RepeatedZeros(size_t length)
    {
        const int file = ::memfd_create("zeros", MFD_CLOEXEC);
        if (file < 0 || ::ftruncate(file, kPiece) != 0)
            return;
        // Rounds up to whole pieces: 4 GiB + 5 bytes becomes 4097 MiB.
        m_size = (length + kPiece - 1) / kPiece * kPiece;
        // Reserves the address range without access or backing memory; each piece is then mapped
        // over it with MAP_FIXED.
        void* area = ::mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = area == MAP_FAILED ? nullptr : static_cast<unsigned char*>(area);
        // If any piece fails, Unmap releases the whole range and nulls m_data, which also ends the
        // loop and leaves GetData answering null.
        for (size_t offset = 0; m_data && offset < m_size; offset += kPiece) {
            if (::mmap(m_data + offset, kPiece, PROT_READ, MAP_SHARED | MAP_FIXED | MAP_POPULATE, file, 0) == MAP_FAILED)
                Unmap();
        }
        ::close(file);
    }
    ~RepeatedZeros() { Unmap(); }

    const unsigned char* GetData() const { return m_data; }

private:
    static constexpr size_t kPiece = size_t(1) << 20;

    // One munmap over m_size covers every fixed mapping, and nulling m_data makes a second call do
    // nothing.
    void Unmap()
    {
        if (m_data)
            ::munmap(m_data, m_size);
        m_data = nullptr;
    }

    unsigned char* m_data = nullptr;
    size_t m_size = 0;
};

// One write of 4 GiB + 5 bytes must digest all of it; a 32-bit length would
// digest only the last 5. Expected digest:
// head -c 4294967301 /dev/zero | md5sum
TEST(MD5Test, DigestsASingleWriteOfFourGibibytesAndMore)
{
    // 2^32 + 5 = 4294967301 bytes, as in the head -c command above.
    const size_t length = (size_t(1) << 32) + 5;
    const RepeatedZeros zeros(length);
    // Null means the mapping could not be made.
    ASSERT_NE(zeros.GetData(), nullptr);
    HashStream stream;
    stream.Write(zeros.GetData(), length);
    EXPECT_EQ(stream.LastWrite(), length);
    EXPECT_EQ(stream.TellO(), wxFileOffset(length));
    EXPECT_EQ(stream.GetDigest(), "968a8809aa0886d87f385d88733a98d2");
}
