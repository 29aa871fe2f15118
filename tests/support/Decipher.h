// Deciphers one of the program's enciphered files: the key from its first
// 8 bytes, then every block on its own with ICE level 0 (the pad bytes of
// the last block stay). A file whose length is not whole blocks gives a
// text that names it malformed.
#pragma once

#include "foundation/IceKey.h"

#include <string>

inline std::string Decipher(const std::string& file)
{
    if (file.size() < 8 || file.size() % 8 != 0)
        return "<malformed length " + std::to_string(file.size()) + ">";
    IceKey key(0);
    key.set(reinterpret_cast<const unsigned char*>(file.data()));
    std::string plain = file.substr(8);
    for (size_t offset = 0; offset < plain.size(); offset += 8) {
        auto* block = reinterpret_cast<unsigned char*>(&plain[offset]);
        key.decrypt(block, block);
    }
    return plain;
}
