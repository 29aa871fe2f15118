// Feeds arbitrary bytes to the XML reader. The delegates work like the
// program's format readers: they convert attribute values with the value
// texts, skip elements they do not know and hand subtrees over to
// sub-delegates that they own. A document that parses is then written again
// with the XMLWriter and must parse again, unless it held a name or text that
// has no UTF-8 form (see Survives).
#include "foundation/ParserDelegate.h"
#include "foundation/SAXAttributes.h"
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
            // Unsigned, so that the sum of large values wraps as intended.
            m_sum += static_cast<unsigned long>(XMLExportable::ParseLong(attributes[i])) +
                     XMLExportable::ParseULong(attributes[i]);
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
    unsigned long m_sum = 0;
    wxString m_text;
    std::vector<std::unique_ptr<FuzzDelegate>> m_children;
};

// The writer leaves out a text that has no UTF-8 form: a copy that lost an
// element or attribute name, or an attribute value, that way need not be
// well-formed. Lost element text does no harm.
bool Survives(const wxString& text)
{
    return text.empty() || wxString::FromUTF8(text.utf8_str()) == text;
}

// Drives the delegates and also writes every element, attribute and text it
// reads into an XMLWriter.
class CopyingParser : public StatefulParser
{
public:
    CopyingParser(ParserDelegate* root, XMLWriter& writer) : StatefulParser(root), m_writer(writer) {}

    // False when the copy lost a name or attribute value (see Survives).
    bool IsFaithful() const { return m_faithful; }

    void OnStartElement(const wxString& name, const SAXAttributes& attributes) override
    {
        std::vector<const wchar_t*> list;
        m_faithful = m_faithful && Survives(name);
        for (const wxString& text : attributes.GetList()) {
            m_faithful = m_faithful && Survives(text);
            list.push_back(text.wc_str());
        }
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
    bool m_faithful = true;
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
        if (!parser.IsFaithful())
            return 0;
    }
    std::vector<char> bytes(copy.GetLength());
    copy.CopyTo(bytes.data(), bytes.size());
    SAXParser again;
    if (!ParseBytes(again, bytes.data(), bytes.size()))
        std::abort();
    return 0;
}
