#include "catalogue/ExportMethodKind.h"

namespace {
const wchar_t* const kKindNames[kExportMethodKindCount] = {L"ftp", L"cdr", L"local"};
}

wxString ExportMethodKindName(int kind)
{
    if (kind < 0 || kind >= kExportMethodKindCount)
        return wxString();
    return kKindNames[kind];
}

bool ParseExportMethodKind(const wxString& text, ExportMethodKind* kind)
{
    for (int i = 0; i < kExportMethodKindCount; ++i) {
        if (text != kKindNames[i])
            continue;
        if (kind)
            *kind = static_cast<ExportMethodKind>(i);
        return true;
    }
    return false;
}
