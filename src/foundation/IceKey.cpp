/*
 * Encrypts and decrypts 8-byte blocks with a Feistel cipher. Construction builds the shared S-box
 * table once and sizes the schedule by level. set expands the key bytes into three 20-bit words
 * per round, and encrypt and decrypt run the rounds over that schedule forwards and backwards. set
 * must run before either of them, since the schedule starts zeroed. The key takes 8 bytes per
 * level, with at least one level.
 */
#include "foundation/IceKey.h"

#include <mutex>

#include <string.h>

namespace {
// The published modulus and XOR values of the four S-boxes, by box and row.
const unsigned kSboxModulus[4][4] = {
    {333, 313, 505, 369},
    {379, 375, 319, 391},
    {361, 445, 451, 397},
    {397, 425, 395, 505},
};
const unsigned kSboxXor[4][4] = {
    {0x83, 0x85, 0x9b, 0xcd},
    {0xcc, 0xa7, 0xad, 0x41},
    {0x4b, 0x2e, 0xd4, 0x33},
    {0xea, 0xcb, 0x2e, 0x04},
};

// The expanded P-box: where each input bit of the 32-bit permutation goes.
const std::uint32_t kPbox[32] = {
    0x00000001, 0x00000080, 0x00000400, 0x00002000, 0x00080000, 0x00200000, 0x01000000, 0x40000000,
    0x00000008, 0x00000020, 0x00000100, 0x00004000, 0x00010000, 0x00800000, 0x04000000, 0x20000000,
    0x00000004, 0x00000010, 0x00000200, 0x00008000, 0x00020000, 0x00400000, 0x08000000, 0x10000000,
    0x00000002, 0x00000040, 0x00000800, 0x00001000, 0x00040000, 0x00100000, 0x02000000, 0x80000000,
};

// The key rotation schedule; 8-round keys use its first half.
const int kKeyRotation[16] = {0, 1, 2, 3, 2, 1, 3, 0, 1, 3, 2, 0, 3, 1, 0, 2};

// The four S-boxes with the P-box folded in. Written once under sboxOnce,
// only read afterwards.
std::uint32_t sbox[4][1024];
// Every constructor, on any thread, waits for the single BuildSboxes run to finish before the
// table is read.
std::once_flag sboxOnce;

// Multiplication in GF(2^8) modulo m.
unsigned GaloisMultiply(unsigned a, unsigned b, unsigned m)
{
    unsigned result = 0;
    while (b) {
        if (b & 1)
            result ^= a;
        a <<= 1;
        b >>= 1;
        // Every kSboxModulus entry has bit 8 set, so XOR with m clears the overflow bit that the
        // shift produced.
        if (a >= 256)
            a ^= m;
    }
    return result;
}

// b raised to the power 7 in GF(2^8) modulo m.
std::uint32_t GaloisPower7(unsigned b, unsigned m)
{
    if (b == 0)
        return 0;
    // Computes b^2, then b^3, then b^6, and multiplies by b once more on return to give b^7.
    unsigned x = GaloisMultiply(b, b, m);
    x = GaloisMultiply(b, x, m);
    x = GaloisMultiply(x, x, m);
    return GaloisMultiply(b, x, m);
}

std::uint32_t Permute32(std::uint32_t x)
{
    std::uint32_t result = 0;
    // Input bit k lands on kPbox[k], and the loop stops as soon as no set bits remain.
    for (const std::uint32_t* bit = kPbox; x; ++bit, x >>= 1) {
        if (x & 1)
            result |= *bit;
    }
    return result;
}

void BuildSboxes()
{
    for (unsigned i = 0; i < 1024; ++i) {
        // The 10-bit index splits into a column from bits 1-8 and a row from bits 0 and 9; for
        // example, i = 0x201 gives column 0 and row 3.
        const unsigned column = (i >> 1) & 0xff;
        const unsigned row = (i & 0x1) | ((i & 0x200) >> 8);
        for (int box = 0; box < 4; ++box) {
            // Box 0 fills the top byte and box 3 the bottom byte before the permutation spreads
            // their bits.
            const int shift = 24 - 8 * box;
            const std::uint32_t x = GaloisPower7(column ^ kSboxXor[box][row], kSboxModulus[box][row]) << shift;
            // Folding the permutation in here lets Round join its four lookups with OR instead of
            // permuting on every round.
            sbox[box][i] = Permute32(x);
        }
    }
}

// The round function on one 32-bit half with one subkey.
inline std::uint32_t Round(std::uint32_t p, const std::uint64_t* subkey)
{
    // Expand both 16-bit halves to 20 bits.
    const std::uint32_t left = ((p >> 16) & 0x3ff) | (((p >> 14) | (p << 18)) & 0xffc00);
    const std::uint32_t right = (p & 0x3ff) | ((p << 2) & 0xffc00);
    // The salt swaps the bits that subkey word 2 selects.
    std::uint32_t saltedLeft = static_cast<std::uint32_t>(subkey[2]) & (left ^ right);
    std::uint32_t saltedRight = saltedLeft ^ right;
    saltedLeft ^= left;
    // Subkey words 0 and 1, each 20 bits from BuildSchedule, are mixed in here, so both sides stay
    // within 20 bits.
    saltedLeft ^= static_cast<std::uint32_t>(subkey[0]);
    saltedRight ^= static_cast<std::uint32_t>(subkey[1]);
    // Each 20-bit side splits into two 10-bit indexes, matching the 1024 entries of each box.
    return sbox[0][saltedLeft >> 10] | sbox[1][saltedLeft & 0x3ff] | sbox[2][saltedRight >> 10]
           | sbox[3][saltedRight & 0x3ff];
}

inline std::uint32_t LoadBigEndian(const unsigned char* bytes)
{
    // Bytes 01 02 03 04 load as 0x01020304 whatever the host's byte order is.
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8)
           | std::uint32_t(bytes[3]);
}

inline void StoreBigEndian(std::uint32_t value, unsigned char* bytes)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}
}

IceKey::IceKey(int level)
{
    std::call_once(sboxOnce, BuildSboxes);
    // A level below 1 means one 8-byte key piece and 8 rounds; level 3, for example, takes 24 key
    // bytes and 48 rounds.
    m_size = level < 1 ? 1 : level;
    m_rounds = level < 1 ? 8 : level * 16;
    // The array is value-initialized, so the schedule is all zero until set fills it.
    m_schedule.reset(new Subkey[m_rounds]());
}

IceKey::~IceKey()
{
    // explicit_bzero wipes the subkeys even though the memory is freed right after.
    explicit_bzero(m_schedule.get(), sizeof(Subkey) * m_rounds);
}

// Fills rounds [first, first + 8) of the schedule from the four 16-bit key
// words, which rotate through the bits as they are used.
void IceKey::BuildSchedule(std::uint16_t* keyBits, int first, const int* rotation)
{
    for (int i = 0; i < 8; ++i) {
        const int keyRotation = rotation[i];
        Subkey& subkey = m_schedule[first + i];
        subkey.val[0] = subkey.val[1] = subkey.val[2] = 0;
        // Fifteen passes of four bits each, dealt in turn to the three words, give every word the
        // 20 bits Round expects.
        for (int j = 0; j < 15; ++j) {
            std::uint64_t& word = subkey.val[j % 3];
            for (int k = 0; k < 4; ++k) {
                // Each step takes the low bit of one key word in turn, starting at the rotation's
                // word, and refills that word's top bit with the taken bit inverted.
                std::uint16_t& bits = keyBits[(keyRotation + k) & 3];
                const unsigned bit = bits & 1;
                word = (word << 1) | bit;
                bits = static_cast<std::uint16_t>((bits >> 1) | ((bit ^ 1) << 15));
            }
        }
    }
}

void IceKey::set(const unsigned char* key)
{
    std::uint16_t keyBits[4];
    if (m_rounds == 8) {
        for (int i = 0; i < 4; ++i)
            keyBits[3 - i] = static_cast<std::uint16_t>((key[i * 2] << 8) | key[i * 2 + 1]);
        BuildSchedule(keyBits, 0, kKeyRotation);
    } else {
        for (int i = 0; i < m_size; ++i) {
            for (int j = 0; j < 4; ++j)
                keyBits[3 - j] = static_cast<std::uint16_t>((key[i * 8 + j * 2] << 8) | key[i * 8 + j * 2 + 1]);
            BuildSchedule(keyBits, i * 8, kKeyRotation);
            // Piece i fills rounds from the front with the first half of the rotation and the
            // mirrored rounds from the back with the second half, continuing from the key words
            // the first call altered. With 32 rounds, piece 0 fills rounds 0-7 and 24-31, and
            // piece 1 fills 8-15 and 16-23.
            BuildSchedule(keyBits, m_rounds - 8 - i * 8, &kKeyRotation[8]);
        }
    }
    // Clears the key material left in the local array.
    explicit_bzero(keyBits, sizeof keyBits);
}

void IceKey::encrypt(const unsigned char* plaintext, unsigned char* ciphertext) const
{
    std::uint32_t left = LoadBigEndian(plaintext);
    std::uint32_t right = LoadBigEndian(plaintext + 4);
    // The rounds run in pairs, one for each half, which needs an even round count; 8 and every
    // multiple of 16 are even.
    for (int i = 0; i < m_rounds; i += 2) {
        left ^= Round(right, m_schedule[i].val);
        right ^= Round(left, m_schedule[i + 1].val);
    }
    // The halves are written crosswise, so decrypt, which loads them in the same order, starts
    // from the state left by the last round.
    StoreBigEndian(right, ciphertext);
    StoreBigEndian(left, ciphertext + 4);
}

void IceKey::decrypt(const unsigned char* ciphertext, unsigned char* plaintext) const
{
    std::uint32_t left = LoadBigEndian(ciphertext);
    std::uint32_t right = LoadBigEndian(ciphertext + 4);
    // Walks the subkeys backwards from the last odd index down to 1, pairing each index i with i -
    // 1.
    for (int i = m_rounds - 1; i > 0; i -= 2) {
        left ^= Round(right, m_schedule[i].val);
        right ^= Round(left, m_schedule[i - 1].val);
    }
    StoreBigEndian(right, plaintext);
    StoreBigEndian(left, plaintext + 4);
}
