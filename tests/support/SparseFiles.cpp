#include "SparseFiles.h"

#include <wx/filename.h>

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

wxArrayString MakeFilesBeyondFreeRoom(const wxString& folder)
{
    struct statvfs volume = {};
    if (::statvfs(folder.fn_str(), &volume) != 0)
        return {};
    // libburn curbs an image file's room to 0x7ffffff0 blocks of 2 KB.
    const uintmax_t room = std::min<uintmax_t>(uintmax_t(volume.f_bavail) * volume.f_frsize, 0x7ffffff0ull * 2048);
    // Below the 4 GB that a file may have on an ISO 9660 level 1 disc.
    const uintmax_t kFileSize = uintmax_t(2) << 30;
    wxArrayString paths;
    for (uintmax_t i = 0; i < room / kFileSize + 2; ++i) {
        const wxString path = wxFileName(folder, wxString::Format("teil%u.zip", unsigned(i))).GetFullPath();
        std::error_code error;
        std::ofstream(path.fn_str()).close();
        std::filesystem::resize_file(path.utf8_string(), kFileSize, error);
        if (error)
            return {};
        paths.Add(path);
    }
    return paths;
}
