/*
 * Points the resource registry at a fixture archive once per process, maps variant names to
 * folders, and reads the fixtures' colour table. UseFixtureResources keeps the loaded variant in a
 * static, so a repeat call for the same variant succeeds without touching the registry again.
 */
#include "FixtureResources.h"

#include "support/TestPaths.h"

#include "catalogue/ResourceRegistry.h"

#include <wx/filefn.h>
#include <wx/textfile.h>

#include <map>

namespace {
const char* const kFixtureFolder = "tests/support/resources";
const char* const kDemo = "demo";

std::map<wxString, wxColour> ReadColourTable()
{
    std::map<wxString, wxColour> colours;
    wxTextFile table;
    if (!table.Open(BinaryPath(kFixtureFolder) + "/colours.txt"))
        return colours;
    for (wxString line = table.GetFirstLine(); !table.Eof(); line = table.GetNextLine()) {
        const wxString name = line.BeforeFirst(' ');
        // Each line is a name, a space and hex digits; the digits get a "#" prefix to form the
        // colour.
        colours[name] = wxColour("#" + line.AfterFirst(' '));
    }
    return colours;
}
}

wxString FixtureResourceFolder(const std::string& variant)
{
    if (variant == kDemo)
        return BinaryPath("program");
    // For example "KVR" gives the fixture folder under the build followed by "/KVR".
    return BinaryPath(kFixtureFolder) + "/" + wxString::FromUTF8(variant);
}

testing::AssertionResult UseFixtureResources(const std::string& variant)
{
    static std::string loaded;
    if (!loaded.empty()) {
        if (loaded == variant)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the registry already holds the fixture \"" << loaded
                                           << "\"; check \"" << variant << "\" in a fresh process";
    }
    const wxString previous = wxGetCwd();
    if (!wxSetWorkingDirectory(FixtureResourceFolder(variant)))
        return testing::AssertionFailure() << "no fixture archive " << variant;
    // Both registry calls run while the variant's folder is current; the folder is restored only
    // after the fonts are registered.
    const wxString found = ResourceRegistry::GetString("fixture");
    ResourceRegistry::RegisterResourceFonts();
    wxSetWorkingDirectory(previous);
    // The demo's own archive names no fixture.
    if (found != (variant == kDemo ? wxString() : wxString::FromUTF8(variant)))
        return testing::AssertionFailure() << "the registry had already read another archive (\"" << found
                                           << "\"); use the fixture before anything reads resources";
    loaded = variant;
    return testing::AssertionSuccess();
}

wxColour FixtureColour(const wxString& name)
{
    // Read on the first call and kept; without the table file every name gives the invalid colour.
    static const std::map<wxString, wxColour> colours = ReadColourTable();
    const auto it = colours.find(name);
    return it == colours.end() ? wxColour() : it->second;
}
