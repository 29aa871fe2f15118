// The MD5 digest of a file according to md5sum, for checking our own.
#pragma once

#include "RunTool.h"

#include <string>

// 32 lower-case hexadecimal digits, or an empty text when md5sum fails.
inline std::string Md5sum(const std::string& path)
{
    std::string output;
    if (RunTool({"md5sum", path}, {}, &output) != 0 || output.size() < 32)
        return std::string();
    return output.substr(0, 32);
}
