/*
 * Converts export method kinds to their keywords and back through one table, whose index is the
 * enum value.
 */
#include "catalogue/ExportMethodKind.h"

#include "foundation/KeywordTable.h"

namespace {
const wchar_t* const kKindNames[kExportMethodKindCount] = {L"ftp", L"cdr", L"local"};
}

wxString ExportMethodKindName(int kind)
{
    return KeywordOf(kKindNames, kind);
}

bool ParseExportMethodKind(const wxString& text, ExportMethodKind* kind)
{
    return ParseKeyword(kKindNames, text, kind);
}
