#include "foundation/Version.h"

#include <wx/utils.h>

#include <iterator>

namespace {
const char* const kBuildNumber = "2165";

// Indexed by platform id; the update list names its entries' platforms this way.
const char* const kPlatformNames[] = {"linux", "win32", "macos", "linux64", "win64", "macos64", "macosppc", "macosppc64"};
constexpr int kPlatformCount = static_cast<int>(std::size(kPlatformNames));

constexpr int kThisPlatform = 3;
}

const wxString& GetProgramVersion()
{
    static const wxString version("2.12.3.0");
    return version;
}

wxString GetVersionText()
{
    const wxVersionInfo toolkit = wxGetLibraryVersionInfo();
    return wxString::Format("%s.%s-%s/%u.%u.%u", GetProgramVersion(), kBuildNumber, GetPlatformName(GetPlatformId()),
                            unsigned(toolkit.GetMajor()), unsigned(toolkit.GetMinor()), unsigned(toolkit.GetMicro()));
}

int GetPlatformId()
{
    return kThisPlatform;
}

wxString GetPlatformName(int id)
{
    if (id < 0 || id >= kPlatformCount)
        return wxString();
    return kPlatformNames[id];
}

bool ParsePlatformName(const wxString& name, int* id)
{
    for (int i = 0; i < kPlatformCount; ++i) {
        if (name != kPlatformNames[i])
            continue;
        if (id)
            *id = i;
        return true;
    }
    return false;
}
