#include "foundation/PathComponent.h"

#include <algorithm>

namespace {
bool IsForbiddenCharacter(wchar_t c)
{
    const wxUint32 code = static_cast<wxUint32>(c);
    return code == '/' || code == '\\' || code < 0x20 || (code >= 0x7f && code <= 0x9f);
}
}

bool IsSinglePathComponent(const wxString& name)
{
    // On the raw characters: a save asks this of every picture.
    const wchar_t* const chars = name.wc_str();
    const size_t length = name.length();
    if (length == 0 || (chars[0] == L'.' && (length == 1 || (length == 2 && chars[1] == L'.'))))
        return false;
    return std::none_of(chars, chars + length, IsForbiddenCharacter);
}
