/*
 * Checks the hashing output stream against known MD5 digests and against the md5sum tool. The
 * first test writes in pieces and reads digests, expecting each GetDigest answer to cover only
 * what was written since the previous call while the written-byte count keeps running. The second
 * writes a random file and expects CheckFileDigest to accept it only with its exact size and
 * lowercase digest, and to accept an empty file with size zero.
 */
#include "foundation/HashStream.h"

#include "support/Md5sum.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// MD5 of zero bytes, the same value the RFC 1321 suite gives for the empty text; it is expected
// whenever nothing has been written since the last digest.
const char* const kEmptyDigest = "d41d8cd98f00b204e9800998ecf8427e";

// A file of pseudo-random bytes and its digest according to md5sum.
std::string WriteRandomFile(const wxString& path, size_t size)
{
    const std::string data = RandomBytes(size, 17);
    std::ofstream(path.utf8_string(), std::ios::binary) << data;
    return Md5sum(path.utf8_string());
}
}

TEST(HashStreamTest, DigestStartsAfreshAfterEachCall)
{
    HashStream stream;
    EXPECT_EQ(stream.GetDigest(), kEmptyDigest);
    EXPECT_EQ(stream.GetDigest(), kEmptyDigest);
    stream.Write("message ", 8);
    stream.Write("digest", 6);
    EXPECT_EQ(stream.LastWrite(), 6u);
    // "message " followed by "digest" must give the digest of the single text "message digest", so
    // pieces are joined before hashing.
    EXPECT_EQ(stream.GetDigest(), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(stream.GetDigest(), kEmptyDigest);
    stream.Write("abc", 3);
    EXPECT_EQ(stream.GetDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // The count goes on across digests.
    EXPECT_EQ(stream.TellO(), 17);
}

TEST(HashStreamTest, CheckFileDigestAcceptsOnlyTheExactSizeAndLowerCaseDigest)
{
    TempDir temp;
    const wxString path = temp.Path("template.zip");
    const size_t size = 300001;
    const wxString digest = WriteRandomFile(path, size);
    ASSERT_EQ(digest.length(), 32u);
    EXPECT_TRUE(CheckFileDigest(path, size, digest));
    // The same digest in upper case counts as a mismatch.
    EXPECT_FALSE(CheckFileDigest(path, size, digest.Upper()));
    EXPECT_FALSE(CheckFileDigest(path, size - 1, digest));
    EXPECT_FALSE(CheckFileDigest(path, size + 1, digest));
    EXPECT_FALSE(CheckFileDigest(path, size, kEmptyDigest));
    // A file that does not exist is refused even with size zero and the empty digest.
    EXPECT_FALSE(CheckFileDigest(temp.Path("missing"), 0, kEmptyDigest));

    // One byte longer than expected.
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::app) << 'x';
    EXPECT_FALSE(CheckFileDigest(path, size, digest));

    const wxString empty = temp.Path("empty");
    std::ofstream(empty.utf8_string());
    // An empty file with size 0 and the empty digest passes.
    EXPECT_TRUE(CheckFileDigest(empty, 0, kEmptyDigest));
}
