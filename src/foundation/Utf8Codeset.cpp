#include "foundation/Utf8Codeset.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace {
bool IsUtf8Codeset()
{
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}
}

bool UseUtf8Codeset()
{
    if (IsUtf8Codeset())
        return true;
    // "C.UTF-8" is built into the C library; the others need the locale
    // package.
    for (const char* name : {"C.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"})
        if (setlocale(LC_CTYPE, name) && IsUtf8Codeset())
            return true;
    return false;
}
