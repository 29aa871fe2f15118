#include "foundation/Version.h"

#include <wx/version.h>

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

// The toolkit's version as built against: asking the library at run time
// also describes the system, which runs several outside commands (uname,
// lsb_release) and costs most of a second at start-up.
wxString GetVersionText()
{
    return wxString::Format("%s.%s-%s/%d.%d.%d", GetProgramVersion(), kBuildNumber, GetPlatformName(GetPlatformId()),
                            wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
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
