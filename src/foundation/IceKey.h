// The ICE block cipher (Information Concealment Engine, Matthew Kwan) as
// published with its reference implementation: 64-bit blocks, level 0
// ("Thin-ICE", 8 rounds, 8-byte key) and level n >= 1 (16 × n rounds,
// 8 × n-byte key). The enciphered order file uses level 0.
#pragma once

#include <cstdint>
#include <memory>

class IceKey
{
public:
    // A level below 1 gives Thin-ICE. The first key made in the process builds
    // the S-boxes; that happens once, whichever thread comes first.
    explicit IceKey(int level);
    // Overwrites the key schedule with zeros.
    ~IceKey();
    IceKey(const IceKey&) = delete;
    IceKey& operator=(const IceKey&) = delete;

    // Builds the key schedule from KeySize() bytes of key.
    void set(const unsigned char* key);
    // One 8-byte block each; input and output may be the same buffer.
    void encrypt(const unsigned char* plaintext, unsigned char* ciphertext) const;
    void decrypt(const unsigned char* ciphertext, unsigned char* plaintext) const;

    // Key bytes that set() reads: 8 × size.
    int KeySize() const { return m_size * 8; }

private:
    struct Subkey
    {
        std::uint64_t val[3];
    };

    void BuildSchedule(std::uint16_t* keyBits, int first, const int* rotation);

    std::int32_t m_size;
    std::int32_t m_rounds;
    std::unique_ptr<Subkey[]> m_schedule;
};
