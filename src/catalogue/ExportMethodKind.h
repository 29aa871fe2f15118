// How an order leaves the program: uploaded to the service's servers ("ftp"),
// burnt to a CD or DVD ("cdr") or copied into a folder ("local"). The kind is
// also the method's slot in the export options.
#pragma once

#include <wx/string.h>

enum class ExportMethodKind { Ftp = 0, Disc = 1, Folder = 2 };

const int kExportMethodKindCount = 3;

// "ftp", "cdr" or "local"; the empty text for any other value.
wxString ExportMethodKindName(int kind);
// Exact, case-sensitive match of the three keywords; on a match the kind is
// stored (when kind is not null) and the answer is true, otherwise the kind
// stays as it was.
bool ParseExportMethodKind(const wxString& text, ExportMethodKind* kind);
