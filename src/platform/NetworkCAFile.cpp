#include "platform/NetworkCAFile.h"

#include <mutex>

namespace {
// Guards the path: the GUI thread writes it while transfer threads read it.
std::mutex s_caFileLock;
wxString s_caFile;
}

void SetNetworkCAFile(const wxString& path)
{
    std::lock_guard<std::mutex> lock(s_caFileLock);
    s_caFile = path;
}

wxString GetNetworkCAFile()
{
    std::lock_guard<std::mutex> lock(s_caFileLock);
    return s_caFile;
}
