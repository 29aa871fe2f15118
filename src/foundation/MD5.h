// The MD5 message digest of RFC 1321 with the interface of the RFC's
// reference code. The length of an update is a size_t, so one update may
// cover 4 GiB and more.
#pragma once

#include <cstddef>
#include <cstdint>

struct MD5Context
{
    std::uint32_t state[4];
    std::uint32_t count[2]; // bits digested, modulo 2^64, low word first
    unsigned char buffer[64];
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const unsigned char* input, size_t length);
// Writes the 16-byte digest and clears the context.
void MD5Final(unsigned char digest[16], MD5Context* context);
