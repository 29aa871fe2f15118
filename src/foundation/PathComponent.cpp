#include "foundation/PathComponent.h"

#include <algorithm>
#include <string_view>

namespace {
bool IsForbiddenCharacter(wchar_t c)
{
    const wxUint32 code = static_cast<wxUint32>(c);
    return code == '/' || code == '\\' || code < 0x20 || (code >= 0x7f && code <= 0x9f);
}
}

bool IsSinglePathComponent(const wchar_t* chars, size_t length)
{
    const std::wstring_view name(chars, length);
    // On the raw characters: a save asks this of every picture.
    if (name.empty() || name == L"." || name == L"..")
        return false;
    return std::none_of(name.begin(), name.end(), IsForbiddenCharacter);
}
