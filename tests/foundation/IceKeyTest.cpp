/*
 * Checks the IceKey block cipher against published vectors for levels 0 to 2 and expects a
 * negative level to behave like level 0. It round-trips 64 blocks at each level from 0 to 4 with a
 * key derived from the level, and encrypts from eight threads at once in a fresh process. Two
 * helpers turn hex text into bytes and back, so vectors and results compare as lowercase strings.
 */
#include "foundation/IceKey.h"

#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {
std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    // Two hex digits make one byte, and an odd trailing digit is dropped: "abc" gives the single
    // byte 0xab.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const unsigned char* bytes, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < n; ++i) {
        // The high nibble comes first, so the byte 0xde becomes "de", matching the vectors'
        // lowercase spelling.
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}

// The test vectors published by ICE's author with the reference implementation.
struct Vector
{
    int level;
    const char* key;
    const char* plaintext;
    const char* ciphertext;
};
// The keys are 8 bytes at levels 0 and 1 and 16 bytes at level 2; the first test checks each
// length against KeySize.
const Vector kPublishedVectors[] = {
    {0, "deadbeef01234567", "fedcba9876543210", "de240d83a00a9cc0"},
    {1, "deadbeef01234567", "fedcba9876543210", "7d6ef1ef30d47a96"},
    {2, "00112233445566778899aabbccddeeff", "fedcba9876543210", "f94840d86972f21c"},
};

bool EncryptsPublishedVectorFromManyThreads()
{
    const Vector& vector = kPublishedVectors[0];
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (size_t i = 0; i < results.size(); ++i) {
        // Each thread builds its own key and writes only the results slot given by its copied
        // index i, so threads share nothing they write.
        threads.emplace_back([&, i] {
            IceKey key(vector.level);
            key.set(FromHex(vector.key).data());
            unsigned char block[8];
            key.encrypt(FromHex(vector.plaintext).data(), block);
            results[i] = ToHex(block, 8);
        });
    }
    // All threads are joined before results is read, since they write into it.
    for (auto& thread : threads)
        thread.join();
    for (const std::string& result : results) {
        if (result != vector.ciphertext)
            return false;
    }
    return true;
}
}

TEST(IceKeyTest, MatchesThePublishedTestVectors)
{
    for (const Vector& vector : kPublishedVectors) {
        IceKey key(vector.level);
        const std::vector<unsigned char> keyBytes = FromHex(vector.key);
        ASSERT_EQ(size_t(key.KeySize()), keyBytes.size());
        key.set(keyBytes.data());
        unsigned char block[8];
        key.encrypt(FromHex(vector.plaintext).data(), block);
        EXPECT_EQ(ToHex(block, 8), vector.ciphertext) << "level " << vector.level;
        // Decrypts in place, with the same buffer as input and output.
        key.decrypt(block, block);
        EXPECT_EQ(ToHex(block, 8), vector.plaintext) << "level " << vector.level;
    }
}

TEST(IceKeyTest, LevelsBelowOneAreThinIce)
{
    // A level of -1 must give level 0's key size and level 0's ciphertext for the same key and
    // block.
    IceKey key(-1);
    EXPECT_EQ(key.KeySize(), 8);
    key.set(FromHex("deadbeef01234567").data());
    unsigned char block[8];
    key.encrypt(FromHex("fedcba9876543210").data(), block);
    EXPECT_EQ(ToHex(block, 8), "de240d83a00a9cc0");
}

TEST(IceKeyTest, EveryLevelDecryptsWhatItEncrypted)
{
    for (int level = 0; level <= 4; ++level) {
        IceKey key(level);
        std::vector<unsigned char> keyBytes(key.KeySize());
        for (size_t i = 0; i < keyBytes.size(); ++i)
            keyBytes[i] = static_cast<unsigned char>(i * 37 + level);
        key.set(keyBytes.data());
        for (unsigned seed = 0; seed < 64; ++seed) {
            unsigned char original[8], block[8];
            for (int i = 0; i < 8; ++i)
                original[i] = block[i] = static_cast<unsigned char>(seed * 11 + i * 29);
            key.encrypt(block, block);
            EXPECT_NE(ToHex(block, 8), ToHex(original, 8));
            key.decrypt(block, block);
            EXPECT_EQ(ToHex(block, 8), ToHex(original, 8)) << "level " << level;
        }
    }
}

TEST(IceKeyTest, SboxesAreBuiltOnceWhenThreadsMakeTheirFirstKeysTogether)
{
    // Runs in a new process, so these eight threads make the first keys there at the same moment.
    EXPECT_IN_FRESH_PROCESS(EncryptsPublishedVectorFromManyThreads());
}
