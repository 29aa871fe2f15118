/*
 * Builds test fonts by working on raw sfnt bytes. WriteFontCollection takes each font's 12-byte
 * header and its tables, then lays out a ttcf header, every font's header with a rewritten
 * directory, and one shared block of table data. WriteRenamedFont edits the name table in place
 * with same-length replacements, so no offset moves.
 */
#include "FontFixtures.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// Big-endian, as sfnt stores numbers; the caller keeps at + 3 inside bytes.
uint32_t Read32(const std::string& bytes, size_t at)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) << 24 |
                                 static_cast<unsigned char>(bytes[at + 1]) << 16 |
                                 static_cast<unsigned char>(bytes[at + 2]) << 8 |
                                 static_cast<unsigned char>(bytes[at + 3]));
}

unsigned Read16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// Overwrites four bytes that must already exist; the string is never grown.
void Write32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

struct Table
{
    std::string record;  // tag and checksum
    std::string data;
};

// The tables of a single font file, as its table directory lists them.
std::vector<Table> ReadTables(const std::string& font)
{
    std::vector<Table> tables;
    // numTables sits at offset 4 of the 12-byte offset table, and the 16-byte entries (tag,
    // checksum, offset, length) follow it.
    const unsigned count = Read16(font, 4);
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = 12 + 16 * i;
        const uint32_t offset = Read32(font, entry + 8);
        const uint32_t length = Read32(font, entry + 12);
        tables.push_back({font.substr(entry, 8), font.substr(offset, length)});
    }
    return tables;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Each char becomes a zero byte and then itself, so "Ab" gives \0 A \0 b, the big-endian UTF-16
// form of ASCII text.
std::string Utf16(const std::string& text)
{
    std::string wide;
    for (char c : text) {
        wide += '\0';
        wide += c;
    }
    return wide;
}

// Only matches that start at or after from and end by to are replaced; the search goes on after
// the inserted text, so it never matches inside it.
void ReplaceAll(std::string& bytes, size_t from, size_t to, const std::string& what, const std::string& with)
{
    for (size_t at = bytes.find(what, from); at != std::string::npos && at + what.size() <= to;
         at = bytes.find(what, at + with.size()))
        bytes.replace(at, what.size(), with);
}

}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFontCollection(const std::vector<std::string>& fonts, const std::string& target)
{
    std::vector<std::string> headers;
    std::vector<std::vector<Table>> tables;
    for (const std::string& path : fonts) {
        const std::string font = ReadFileBytes(path);
        if (font.size() < 12)
            return false;
        headers.push_back(font.substr(0, 12));
        tables.push_back(ReadTables(font));
    }
    // Collection header, then each font's directory, then all table data;
    // table offsets count from the start of the file.
    std::string out = "ttcf";
    out += std::string("\x00\x01\x00\x00", 4);
    // Room for numFonts and one 4-byte offset per font, filled in below.
    out += std::string(4 + 4 * fonts.size(), '\0');
    Write32(out, 8, static_cast<uint32_t>(fonts.size()));
    // Table data starts after the header and every directory: for two fonts of 10 and 12 tables,
    // 20 + (12 + 160) + (12 + 192) = 396.
    size_t dataAt = out.size();
    for (const auto& fontTables : tables)
        dataAt += 12 + 16 * fontTables.size();
    std::string data;
    for (size_t f = 0; f < fonts.size(); ++f) {
        // Each font's offset points at its 12-byte header, the current end of out.
        Write32(out, 12 + 4 * f, static_cast<uint32_t>(out.size()));
        out += headers[f];
        for (const Table& table : tables[f]) {
            std::string entry = table.record + std::string(8, '\0');
            Write32(entry, 8, static_cast<uint32_t>(dataAt + data.size()));
            Write32(entry, 12, static_cast<uint32_t>(table.data.size()));
            out += entry;
            data += table.data;
            // Pads each table to a 4-byte boundary so the next offset stays aligned; a 13-byte
            // table gets 3 zero bytes.
            data.append((4 - data.size() % 4) % 4, '\0');
        }
    }
    return WriteFile(target, out + data);
}

bool WriteRenamedFont(const std::string& source, const std::string& target, const std::string& oldFamily,
                      const std::string& newFamily)
{
    std::string font = ReadFileBytes(source);
    // Equal lengths keep every offset and length in the font valid.
    if (font.size() < 12 || oldFamily.size() != newFamily.size())
        return false;
    for (unsigned i = 0; i < Read16(font, 4); ++i) {
        const size_t entry = 12 + 16 * i;
        if (font.compare(entry, 4, "name") != 0)
            continue;
        const size_t from = Read32(font, entry + 8);
        const size_t to = from + Read32(font, entry + 12);
        ReplaceAll(font, from, to, oldFamily, newFamily);
        // The table may hold names as single-byte or as UTF-16BE text, so both forms are replaced.
        ReplaceAll(font, from, to, Utf16(oldFamily), Utf16(newFamily));
    }
    return WriteFile(target, font);
}
