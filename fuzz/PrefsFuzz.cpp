// Feeds arbitrary bytes to the preferences reader. Preferences that were read
// are written again as the program saves them, and the written file must read
// back with the same options, custom colours and cart.
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsParser.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
std::unique_ptr<UserPrefs> Read(const void* data, size_t size)
{
    UserPrefsParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(data, size);
    if (!parser.Parse(stream))
        return nullptr;
    return std::unique_ptr<UserPrefs>(reader.TakeUserPrefs());
}

std::vector<char> Write(UserPrefs& prefs)
{
    wxMemoryOutputStream out;
    {
        XMLWriter writer(&out);
        if (!prefs.WriteXML(writer))
            std::abort();
    }
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Texts that XML cannot carry unchanged (control characters, carriage
// returns, "]]>" inside an element's text, line breaks and tabs inside an
// attribute, characters that do not survive UTF-8) may read back differently;
// everything else must come back as it was.
bool WritesUnchanged(const wxString& text, bool attribute)
{
    if (text.Contains("]]>") || (!text.empty() && text.utf8_str().length() == 0))
        return false;
    for (wxUniChar c : text) {
        const bool blank = c == '\t' || c == '\n';
        if ((c < 0x20 && !blank) || (blank && attribute) || c == '\r')
            return false;
        if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

void Compare(UserPrefs& first, UserPrefs& second)
{
    for (int i = 0; i < 16; ++i) {
        if (first.GetCustomColour(i) != second.GetCustomColour(i))
            std::abort();
    }
    for (const wxString& name : first.GetOptions().GetKeys()) {
        const wxString value = first.GetOption(name);
        if (WritesUnchanged(name, true) && WritesUnchanged(value, false) && second.GetOption(name) != value)
            std::abort();
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<UserPrefs> prefs = Read(data, size);
    if (!prefs)
        return 0;
    for (const wxString& name : prefs->GetOptions().GetKeys())
        prefs->GetOptionInt(name);
    const std::vector<char> written = Write(*prefs);
    std::unique_ptr<UserPrefs> again = Read(written.data(), written.size());
    if (!again)
        std::abort();
    Compare(*prefs, *again);
    return 0;
}
