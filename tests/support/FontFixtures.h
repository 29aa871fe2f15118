// Test fonts made from Debian's DejaVu fonts: a font collection file holding
// several fonts at face indexes 0, 1, ..., and a copy of a font under a
// family name of the same length (a face no system has installed).
#pragma once

#include <string>
#include <vector>

// The folder of Debian's DejaVu fonts, ending in "/".
const char* const kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// The whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// A TrueType collection of the given fonts, in order; false when a font
// cannot be read or the target written.
bool WriteFontCollection(const std::vector<std::string>& fonts, const std::string& target);
// A copy of source whose names say newFamily wherever they said oldFamily
// (both as plain and as UTF-16 text). The two names must be equally long.
bool WriteRenamedFont(const std::string& source, const std::string& target, const std::string& oldFamily,
                      const std::string& newFamily);
