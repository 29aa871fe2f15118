// A folder or file row of an ImageListBox: an icon (folders only) and a name.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

struct ImageListFileEntry {
    wxString name;
    int64_t sortKey = 0;
    std::unique_ptr<wxClientData> clientData;
    wxString path;
    bool folder = false;
};

// The folder and file rows of a list, in list order; the list owns them.
using ImageListFileEntries = std::vector<std::unique_ptr<ImageListFileEntry>>;
