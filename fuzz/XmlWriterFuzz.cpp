// Feeds arbitrary wide texts (any 32-bit values, surrogates and controls
// included) to the XMLWriter as element text, attribute values and raw
// numbers: whatever it is given, the document it writes must parse.
#include "foundation/SAXParser.h"
#include "foundation/XMLWriter.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input as wide characters, cut into texts at every U+0000.
    std::vector<wchar_t> wide(size / sizeof(wchar_t) + 1, 0);
    std::memcpy(wide.data(), data, size / sizeof(wchar_t) * sizeof(wchar_t));
    std::vector<const wchar_t*> texts;
    for (size_t i = 0; i + 1 < wide.size(); ++i)
        if (i == 0 || wide[i - 1] == 0)
            texts.push_back(&wide[i]);

    wxMemoryOutputStream out;
    {
        XMLWriter writer(&out);
        writer.StartElement(L"r", nullptr, false);
        for (size_t i = 0; i < texts.size(); ++i) {
            const wchar_t* attributes[] = {L"a", texts[i], L"b", texts[texts.size() - 1 - i], nullptr};
            writer.WriteElement(L"t", attributes, texts[i]);
            if (i % 2)
                writer.WriteCData(texts[i]);
            else
                writer.WriteLongElement(L"n", long(i) - 5);
        }
        writer.EndElement(L"r");
    }
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    SAXParser parser;
    if (!parser.Parse(in))
        std::abort();
    return 0;
}
