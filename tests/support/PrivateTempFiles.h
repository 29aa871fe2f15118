// The names in the process's private temporary folder, where the program's
// temporary files lie: a test lists it to see that nothing stayed behind.
#pragma once

#include "foundation/FileUtils.h"

#include <wx/dir.h>

#include <string>
#include <vector>

inline std::vector<std::string> PrivateTempFiles()
{
    std::vector<std::string> names;
    wxDir folder(GetPrivateTempFolder());
    wxString name;
    for (bool found = folder.IsOpened() && folder.GetFirst(&name); found; found = folder.GetNext(&name))
        names.push_back(name.utf8_string());
    return names;
}
