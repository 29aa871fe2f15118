// SHA-256 digests according to sha256sum, for checking that uploaded files
// arrived byte for byte.
#pragma once

#include "RunTool.h"

#include <string>

// 64 lower-case hexadecimal digits of the bytes, or an empty text when sha256sum fails.
inline std::string Sha256sumOf(const std::string& content)
{
    std::string output;
    if (RunTool({"sha256sum"}, content, &output) != 0 || output.size() < 64)
        return std::string();
    return output.substr(0, 64);
}

// The same for a file.
inline std::string Sha256sumOfFile(const std::string& path)
{
    std::string output;
    if (RunTool({"sha256sum", path}, {}, &output) != 0 || output.size() < 64)
        return std::string();
    return output.substr(0, 64);
}
