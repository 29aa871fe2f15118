// Where the tests find the source tree (fixtures, demo data, helper scripts)
// and the build tree (built data such as the resource archive).
#pragma once

#include <wx/string.h>

inline wxString SourcePath(const wxString& relative)
{
    return wxString::FromUTF8(LORVANTA_SOURCE_DIR) + "/" + relative;
}

inline wxString BinaryPath(const wxString& relative)
{
    return wxString::FromUTF8(LORVANTA_BINARY_DIR) + "/" + relative;
}
