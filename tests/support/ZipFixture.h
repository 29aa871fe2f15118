// Writes zip archives for tests from names and bytes, in the given order
// (the same name may come twice), deflated like the build's archives.
#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

using ZipMembers = std::vector<std::pair<std::string, std::string>>;

// True when the archive was written completely.
bool WriteZip(const wxString& path, const ZipMembers& members);
// The whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const wxString& path);
