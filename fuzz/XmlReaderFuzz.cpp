// Feeds arbitrary bytes to the XML reader. The delegates work like the
// program's format readers: they convert attribute values with the value
// texts, skip elements they do not know and hand subtrees over to
// sub-delegates that they own. A document that parses is then written again
// with the XMLWriter and must parse again.
#include "foundation/ParserDelegate.h"
#include "foundation/SAXParser.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLExportable.h"
#include "foundation/XMLWriter.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
// Texts kept per delegate, so that a long input cannot grow memory without end.
constexpr size_t kMaxText = 1 << 16;

class FuzzDelegate : public ParserDelegate
{
public:
    explicit FuzzDelegate(int level) : m_level(level) {}

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override
    {
        for (size_t i = 1; i < attributes.GetCount(); i += 2) {
            m_sum += XMLExportable::ParseLong(attributes[i]) + long(XMLExportable::ParseULong(attributes[i]));
            m_sum += XMLExportable::ParseBool(attributes[i]);
            m_sum += XMLExportable::ParseDate(attributes[i]).IsValid();
        }
        if (name.StartsWith("x"))
            return 0;
        // Elements named "s…" and every third level go to a new sub-delegate.
        if (name.StartsWith("s") || state % 3 == 2) {
            m_children.push_back(std::make_unique<FuzzDelegate>(m_level + 1));
            *sub = m_children.back().get();
        }
        return state % 1000 + 1;
    }

    void EndElement(int state, const wxString& name) override
    {
        if (state <= 0)
            std::abort();
        m_text.clear();
    }

    void Characters(int state, const wxString& text) override
    {
        if (m_text.length() < kMaxText)
            m_text += text;
    }

private:
    int m_level;
    long m_sum = 0;
    wxString m_text;
    std::vector<std::unique_ptr<FuzzDelegate>> m_children;
};

// Drives the delegates and also writes every element, attribute and text it
// reads into an XMLWriter.
class CopyingParser : public StatefulParser
{
public:
    CopyingParser(ParserDelegate* root, XMLWriter& writer) : StatefulParser(root), m_writer(writer) {}

    void OnStartElement(const wxString& name, const wxArrayString& attributes) override
    {
        std::vector<const wchar_t*> list;
        for (const wxString& text : attributes)
            list.push_back(text.wc_str());
        list.push_back(nullptr);
        m_writer.StartElement(name.wc_str(), list.data(), false);
        StatefulParser::OnStartElement(name, attributes);
    }
    void OnEndElement(const wxString& name) override
    {
        m_writer.EndElement(name.wc_str());
        StatefulParser::OnEndElement(name);
    }
    void OnCharacters(const wxString& text) override
    {
        m_writer.WriteCData(text.wc_str());
        StatefulParser::OnCharacters(text);
    }

private:
    XMLWriter& m_writer;
};

bool ParseBytes(SAXParser& parser, const void* data, size_t size)
{
    wxMemoryInputStream stream(data, size);
    return parser.Parse(stream);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxMemoryOutputStream copy;
    {
        XMLWriter writer(&copy);
        FuzzDelegate root(0);
        CopyingParser parser(&root, writer);
        if (!ParseBytes(parser, data, size)) {
            if (parser.GetErrorMessage().empty())
                std::abort();
            return 0;
        }
    }
    std::vector<char> bytes(copy.GetLength());
    copy.CopyTo(bytes.data(), bytes.size());
    SAXParser again;
    if (!ParseBytes(again, bytes.data(), bytes.size()))
        std::abort();
    return 0;
}
