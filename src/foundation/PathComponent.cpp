#include "foundation/PathComponent.h"

namespace {
bool IsForbiddenCharacter(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    return code == '/' || code == '\\' || code < 0x20 || (code >= 0x7f && code <= 0x9f);
}
}

bool IsSinglePathComponent(const wxString& name)
{
    // Wide literals: a narrow one would pass through the locale's
    // conversion on every call.
    if (name.empty() || name == wxS(".") || name == wxS(".."))
        return false;
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it) {
        if (IsForbiddenCharacter(*it))
            return false;
    }
    return true;
}
