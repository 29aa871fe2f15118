/*
 * Tests a stream that first writes an 8-byte key to its parent stream, then enciphers everything
 * written to it in 8-byte blocks and passes them on. Encipher runs one whole write-and-close into
 * memory, and Contents copies the bytes out. Decipher, from the test support, turns a file back
 * into padded plaintext. The cases check the file layout, padding with the caller's byte,
 * independence from write sizes, parents that take few bytes or fail, and keys that vary from file
 * to file.
 */
#include "foundation/CryptOutputStream.h"
#include "foundation/IceKey.h"

#include "support/Decipher.h"
#include "support/LimitedOutputStream.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>
#include <random>
#include <set>
#include <string>

namespace {
std::string Contents(const wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string Encipher(const std::string& plaintext, char pad = ' ')
{
    wxMemoryOutputStream out;
    // A failed open or close comes back as a marker string, so it shows up as a plain mismatch in
    // the comparisons.
    std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(out, pad));
    if (!crypt)
        return "<no stream>";
    crypt->Write(plaintext.data(), plaintext.size());
    if (!crypt->Close())
        return "<close failed>";
    return Contents(out);
}

}

TEST(CryptOutputStreamTest, FileIsKeyThenIndependentBlocksPaddedWithThePadByte)
{
    // File size is 8 key bytes plus the plaintext rounded up to whole blocks. For example, 13
    // bytes give 8 + 16 = 24, 16 bytes give 24, 1 byte gives 16, and an empty text gives only the
    // key, 8.
    const struct
    {
        std::string plaintext;
        size_t fileSize;
        std::string deciphered;
    } cases[] = {
        {"<Order a=\"1\"/", 24, "<Order a=\"1\"/   "},
        {"0123456789abcdef", 24, "0123456789abcdef"},
        {"", 8, ""},
        {"x", 16, "x       "},
    };
    for (const auto& c : cases) {
        const std::string file = Encipher(c.plaintext);
        EXPECT_EQ(file.size(), c.fileSize) << c.plaintext;
        EXPECT_EQ(Decipher(file), c.deciphered) << c.plaintext;
    }
    // Blocks are independent: equal plaintext blocks give equal ciphertext blocks.
    const std::string file = Encipher("samesamesamesame");
    // Bytes 8 to 15 and 16 to 23 are the first two blocks after the key.
    EXPECT_EQ(file.substr(8, 8), file.substr(16, 8));
    EXPECT_NE(file.substr(8, 8), "samesame");
}

TEST(CryptOutputStreamTest, PadByteIsTheCallers)
{
    EXPECT_EQ(Decipher(Encipher("abc", '\0')), std::string("abc\0\0\0\0\0", 8));
}

TEST(CryptOutputStreamTest, WritesOfAnySizeGiveTheSameFile)
{
    const std::string plaintext = RandomBytes(300007, 5);
    wxMemoryOutputStream out;
    std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(out, ' '));
    ASSERT_TRUE(crypt);
    std::mt19937 generator(9);
    size_t offset = 0;
    for (size_t piece = 0; offset < plaintext.size(); offset += piece) {
        // Pieces from 0 bytes to more than the 64 KB work buffer.
        piece = std::min<size_t>(plaintext.size() - offset, generator() % 3 == 0 ? generator() % 140000 : generator() % 13);
        crypt->Write(plaintext.data() + offset, piece);
        // Each piece must be accepted whole, whatever its size.
        ASSERT_EQ(crypt->LastWrite(), piece);
    }
    EXPECT_EQ(crypt->TellO(), wxFileOffset(plaintext.size()));
    ASSERT_TRUE(crypt->Close());
    EXPECT_TRUE(crypt->Close()); // a second close writes nothing more
    const std::string file = Contents(out);
    // For 300007 bytes, (300007 + 7) / 8 * 8 = 300008, plus the 8-byte key gives 300016.
    EXPECT_EQ(file.size(), 8 + (plaintext.size() + 7) / 8 * 8);
    EXPECT_EQ(Decipher(file), plaintext + std::string(file.size() - 8 - plaintext.size(), ' '));
}

TEST(CryptOutputStreamTest, DeletingAnUnclosedStreamWritesTheLastBlock)
{
    wxMemoryOutputStream out;
    CryptOutputStream* crypt = OpenCryptOutputStream(out, ' ');
    ASSERT_TRUE(crypt);
    crypt->Write("13 bytes text", 13);
    // Deleting the stream without Close still writes the last block, padded to 16 bytes.
    delete crypt;
    EXPECT_EQ(Decipher(Contents(out)), "13 bytes text   ");
}

TEST(CryptOutputStreamTest, ParentTakingFewBytesPerWriteStillGetsEverything)
{
    // The parent takes few bytes per write, so every block has to be passed on over repeated
    // writes.
    LimitedOutputStream trickle(1 << 20, 3);
    std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(trickle, ' '));
    ASSERT_TRUE(crypt);
    const std::string plaintext = RandomBytes(1000, 2);
    crypt->Write(plaintext.data(), plaintext.size());
    EXPECT_TRUE(crypt->Close());
    EXPECT_EQ(Decipher(trickle.GetData()), plaintext);
}

// The parent takes the key and two blocks, then the disk is full.
TEST(CryptOutputStreamTest, ShortParentWriteShowsInErrorStateAndClose)
{
    LimitedOutputStream parent(8 + 16);
    std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(parent, ' '));
    ASSERT_TRUE(crypt);
    // The parent runs out of room after 24 bytes, so this write fails. The failure is reported as
    // a write error, and LastWrite gives 0.
    crypt->Write(RandomBytes(100, 1).data(), 100);
    EXPECT_FALSE(crypt->IsOk());
    EXPECT_EQ(crypt->GetLastError(), wxSTREAM_WRITE_ERROR);
    EXPECT_EQ(crypt->LastWrite(), 0u);
    const size_t writes = parent.GetWriteCount();
    crypt->Write("more", 4);
    crypt->Write("more data after the gap", 23);
    // After the error, later writes never reach the parent.
    EXPECT_EQ(parent.GetWriteCount(), writes);
    EXPECT_FALSE(crypt->Close());
    EXPECT_FALSE(crypt->Close());
}

// Everything but the padded last block fits: the file would be truncated by
// one block, and Close must say so.
TEST(CryptOutputStreamTest, FailedLastBlockMakesCloseAnswerFalse)
{
    // There is room for the key and one block. The 13 bytes need two blocks, and the second is
    // written only at Close.
    LimitedOutputStream parent(8 + 8);
    std::unique_ptr<CryptOutputStream> crypt(OpenCryptOutputStream(parent, ' '));
    ASSERT_TRUE(crypt);
    crypt->Write("13 bytes text", 13);
    EXPECT_TRUE(crypt->IsOk());
    EXPECT_FALSE(crypt->Close());
    EXPECT_FALSE(crypt->IsOk());
    EXPECT_EQ(parent.GetData().size(), 16u);
}

TEST(CryptOutputStreamTest, FullDiskFailsAtEveryStep)
{
    wxFileOutputStream full("/dev/full");
    ASSERT_TRUE(full.IsOk());
    // Every write to /dev/full fails, so not even the key can be written, and opening gives null.
    EXPECT_EQ(OpenCryptOutputStream(full, ' '), nullptr);

    const unsigned char key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    wxFileOutputStream disk("/dev/full");
    // Built directly with a key, the stream still fails on its first block write.
    CryptOutputStream crypt(disk, 0, key, ' ');
    crypt.Write("0123456789abcdef", 16);
    EXPECT_FALSE(crypt.IsOk());
    EXPECT_FALSE(crypt.Close());

    LimitedOutputStream broken(0);
    broken.Write("x", 1);
    ASSERT_FALSE(broken.IsOk());
    // A parent already in an error state also makes opening give null.
    EXPECT_EQ(OpenCryptOutputStream(broken, ' '), nullptr);
}

TEST(CryptOutputStreamTest, KeysDifferFromFileToFile)
{
    std::set<std::string> keys;
    for (int i = 0; i < 20; ++i)
        keys.insert(Encipher("x").substr(0, 8));
    // Of 20 keys, more than 15 must differ. A few repeats are tolerated.
    EXPECT_GT(keys.size(), 15u);
}
