/*
 * Tests SAXParser, which reads an XML stream with expat and calls one virtual operation for each
 * thing it meets. Recorder overrides every operation and stores each call as one UTF-8 line,
 * joining character pieces that follow each other so that tests compare text however it was split,
 * while characterPieces counts the separate calls. The tests cover the order of events, the
 * encodings, refusal of broken or hostile documents with an error message, huge and deeply nested
 * input, read errors, exceptions thrown by an operation, reuse of attribute names and skipping
 * decoding that a subclass does not ask for.
 */
#include "foundation/SAXParser.h"
#include "foundation/SAXAttributes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/mstream.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Records every operation as one UTF-8 line; consecutive character pieces
// are joined into one line.
class Recorder : public SAXParser
{
public:
    std::vector<std::string> events;
    int characterPieces = 0;

    void OnStartCData() override { Add("cdata{"); }
    void OnEndCData() override { Add("}cdata"); }
    void OnDefault(const wxString& text) override { Add("default:" + text); }
    void OnStartElement(const wxString& name, const SAXAttributes& attributes) override
    {
        wxString line = "start:" + name;
        // GetList holds names and values in turn, so the line reads name|value|name|value in
        // document order.
        for (const wxString& attribute : attributes.GetList())
            line += "|" + attribute;
        Add(line);
    }
    void OnEndElement(const wxString& name) override { Add("end:" + name); }
    void OnCharacters(const wxString& text) override
    {
        ++characterPieces;
        // rfind at position 0 tests for the "chars:" prefix; a following piece is added to that
        // line, so split text turns into one event.
        if (!events.empty() && events.back().rfind("chars:", 0) == 0) {
            events.back() += text.utf8_string();
            return;
        }
        Add("chars:" + text);
    }
    void OnProcessingInstruction(const wxString& target, const wxString& data) override
    {
        Add("pi:" + target + "|" + data);
    }
    void OnComment(const wxString& text) override { Add("comment:" + text); }

    // The joined character data of the whole document.
    wxString Text() const
    {
        // substr(6) drops the six-character "chars:" prefix.
        std::string text;
        for (const std::string& event : events)
            if (event.rfind("chars:", 0) == 0)
                text += event.substr(6);
        return wxString::FromUTF8(text);
    }

private:
    void Add(const wxString& line) { events.push_back(line.utf8_string()); }
};

bool ParseBytes(SAXParser& parser, const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return parser.Parse(stream);
}

std::string Utf16(const std::wstring& text, bool bigEndian)
{
    // A byte-order mark comes first, then the low 16 bits of each character in the chosen byte
    // order, so the callers pass only characters below U+10000.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (wchar_t c : text) {
        const char high = char((c >> 8) & 0xFF), low = char(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Repeat(const std::string& piece, int count)
{
    std::string result;
    result.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        result += piece;
    return result;
}

// Gives its first bytes, then reports a read error.
class FailingStream : public wxInputStream
{
public:
    explicit FailingStream(std::string first) : m_first(std::move(first)) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        // Once the given bytes run out, the next read sets wxSTREAM_READ_ERROR and returns 0, so
        // the parser sees a failure rather than the end of the input.
        if (m_first.empty()) {
            m_lasterror = wxSTREAM_READ_ERROR;
            return 0;
        }
        const size_t count = std::min(size, m_first.size());
        m_first.copy(static_cast<char*>(buffer), count);
        m_first.erase(0, count);
        return count;
    }

private:
    std::string m_first;
};

class ThrowingRecorder : public Recorder
{
public:
    void OnStartElement(const wxString& name, const SAXAttributes& attributes) override
    {
        // Throwing on "boom" lets a test check that an exception from an operation stops the
        // parse.
        if (name == "boom")
            throw std::runtime_error("Element nicht lesbar");
        Recorder::OnStartElement(name, attributes);
    }
};
}

TEST(SAXParserTest, DeliversEveryKindOfEventInOrder)
{
    Recorder parser;
    // The XML declaration and the newline after it reach OnDefault, &amp; in an attribute arrives
    // decoded as &, and the CDATA content comes as characters between the two CDATA events.
    ASSERT_TRUE(ParseBytes(parser, "<?xml version=\"1.0\"?>\n<!-- c --><r a=\"1\" b=\"x&amp;y\">"
                                   "<?pi some data?>t<![CDATA[<c>]]><e/></r>"));
    const std::vector<std::string> expected = {
        "default:<?xml version=\"1.0\"?>",
        "default:\n",
        "comment: c ",
        "start:r|a|1|b|x&y",
        "pi:pi|some data",
        "chars:t",
        "cdata{",
        "chars:<c>",
        "}cdata",
        "start:e",
        "end:e",
        "end:r",
    };
    EXPECT_EQ(parser.events, expected);
    EXPECT_TRUE(parser.GetErrorMessage().empty());
}

// The document's declaration (or its byte-order mark) chooses the encoding;
// expat's own encodings are read and arrive as the same wide text.
TEST(SAXParserTest, ReadsTheEncodingsExpatKnows)
{
    const std::wstring root = L"<r>Gr\u00FC\u00DFe</r>";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8 without declaration", "<r>Gr\xC3\xBC\xC3\x9F" "e</r>"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF<r>Gr\xC3\xBC\xC3\x9F" "e</r>"},
        {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Gr\xFC\xDF" "e</r>"},
        {"UTF-16LE with byte-order mark", Utf16(root, false)},
        {"UTF-16BE with byte-order mark", Utf16(root, true)},
        {"UTF-16 declared", Utf16(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + root, false)},
    };
    for (const auto& c : cases) {
        Recorder parser;
        EXPECT_TRUE(ParseBytes(parser, c.bytes)) << c.name << ": " << parser.GetErrorMessage();
        EXPECT_EQ(parser.Text(), L"Gr\u00FC\u00DFe") << c.name;
    }
}

// Broken input answers false with one message and never crashes.
TEST(SAXParserTest, RefusesBrokenDocuments)
{
    // Each entity repeats the one before it ten times, starting from 100 characters, so &g; would
    // grow to 100 × 10^6 = 10^8 characters; the parser must refuse it.
    const std::string laughs = "<!DOCTYPE r [<!ENTITY a \"" + std::string(100, 'a') +
                               "\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                               "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                               "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                               "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]><r>&g;</r>";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"white space only", "  \n "},
        {"truncated", "<r><a>Text"},
        {"truncated in a tag", "<r><a b=\"1"},
        {"wrongly nested", "<r><a></r></a>"},
        {"unclosed attribute", "<r a=\"1></r>"},
        {"two document elements", "<r/><s/>"},
        {"text after the document", "<r/>x"},
        {"bad UTF-8 byte", "<r>\xC3\x28</r>"},
        {"lone continuation byte", "<r>\x80</r>"},
        {"overlong UTF-8", "<r>\xC0\xAF</r>"},
        {"UTF-8 surrogate", "<r>\xED\xA0\x80</r>"},
        {"UTF-8 beyond U+10FFFF", "<r>\xF4\x90\x80\x80</r>"},
        {"UTF-8 in a name", "<r\xFF/>"},
        {"control character", "<r>\x01</r>"},
        {"NUL byte", std::string("<r>\0</r>", 8)},
        {"character reference to NUL", "<r>&#0;</r>"},
        {"undefined entity", "<r>&nichts;</r>"},
        {"UTF-16 byte-order mark before UTF-8 bytes", "\xFF\xFE<r/>"},
        {"UTF-16 declared as UTF-8", Utf16(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>", false)},
        {"truncated UTF-16", Utf16(L"<r>ab</r>", false).substr(0, 9)},
        {"ISO-8859-1 declared, truncated", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE4"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r/>"},
        {"entity expansion bomb", laughs},
        {"deep nesting, never closed", Repeat("<a>", 200000)},
        {"deep nesting, wrongly closed", Repeat("<a>", 100000) + "</b>"},
        {"huge attribute, never closed", "<r a=\"" + std::string(16 << 20, 'x')},
    };
    // Each case must answer false and leave a message that is not empty.
    for (const auto& c : cases) {
        Recorder parser;
        EXPECT_FALSE(ParseBytes(parser, c.bytes)) << c.name;
        EXPECT_FALSE(parser.GetErrorMessage().empty()) << c.name;
    }
}

TEST(SAXParserTest, NamesTheLineOfTheFirstError)
{
    Recorder parser;
    ASSERT_FALSE(ParseBytes(parser, "<r>\n<a>\n</b></r>"));
    // The mismatched end tag </b> is on the third line, and the message must name that position.
    EXPECT_TRUE(parser.GetErrorMessage().StartsWith("XML-Fehler in Zeile 3, Spalte 3"))
        << parser.GetErrorMessage();
}

TEST(SAXParserTest, ReadsHugeAttributesAndDeepNesting)
{
    // An 8 MiB attribute value must come through whole, and 100000 levels of nesting with one text
    // give 100000 starts, one character event and 100000 ends, 200001 events in all.
    const std::string value(8 << 20, 'v');
    Recorder wide;
    ASSERT_TRUE(ParseBytes(wide, "<r a=\"" + value + "\"/>"));
    ASSERT_EQ(wide.events.size(), 2u);
    EXPECT_EQ(wide.events[0], "start:r|a|" + value);

    Recorder deep;
    ASSERT_TRUE(ParseBytes(deep, Repeat("<a>", 100000) + "x" + Repeat("</a>", 100000)));
    EXPECT_EQ(deep.events.size(), 200001u);
}

// Pieces split at read-buffer boundaries still add up to the whole text.
TEST(SAXParserTest, JoinsTextAcrossReadBuffers)
{
    std::wstring text;
    for (int i = 0; i < 50000; ++i)
        text += L"Zeile \u00E4\u20AC\U0001F600 " + std::to_wstring(i) + L"\n";
    const wxString wide(text);
    Recorder parser;
    ASSERT_TRUE(ParseBytes(parser, "<r>" + wide.utf8_string() + "</r>"));
    EXPECT_GT(wide.utf8_string().size(), 1000000u);
    EXPECT_TRUE(parser.Text() == wide);
    EXPECT_GT(parser.characterPieces, 1);
}

TEST(SAXParserTest, NeverLoadsExternalEntities)
{
    TempDir folder;
    const wxString secretPath = folder.Path("geheim.txt");
    wxFile secret(secretPath, wxFile::write);
    secret.Write(wxString("GEHEIMNIS"));
    secret.Close();
    Recorder parser;
    // The parse result is left unchecked; what counts is that no event carries the content of the
    // file.
    ParseBytes(parser, "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secretPath.utf8_string() + "\">]><r>&x;</r>");
    for (const std::string& event : parser.events)
        EXPECT_EQ(event.find("GEHEIMNIS"), std::string::npos) << event;
}

TEST(SAXParserTest, ReadErrorFailsTheParse)
{
    Recorder parser;
    FailingStream stream("<r><a>Text");
    EXPECT_FALSE(parser.Parse(stream));
    // A read error gives this fixed message rather than an XML error for the truncated text.
    EXPECT_EQ(parser.GetErrorMessage(), L"Die XML-Daten konnten nicht vollständig gelesen werden.");
}

TEST(SAXParserTest, ExceptionInAnOperationStopsTheParse)
{
    ThrowingRecorder parser;
    // The exception's text becomes the error message, and no event follows "start:r", neither for
    // "boom" nor for "after".
    EXPECT_FALSE(ParseBytes(parser, "<r><boom/><after/></r>"));
    EXPECT_EQ(parser.GetErrorMessage(), "Element nicht lesbar");
    EXPECT_EQ(parser.events, std::vector<std::string>{"start:r"});
}

// Attribute names repeat from tag to tag in other orders and numbers, and
// a document can use more names than the parser keeps ready: each tag gets
// exactly its own names, whatever the tags before it had.
TEST(SAXParserTest, EachTagGetsItsOwnAttributeNames)
{
    std::string document = "<r>";
    std::vector<std::string> expected;
    const auto add = [&](const std::string& tag, const std::string& line) {
        document += tag;
        expected.push_back(line);
        expected.push_back("end:e");
    };
    add("<e a='1' b='2' c='3'/>", "start:e|a|1|b|2|c|3");
    add("<e c='3' a='1'/>", "start:e|c|3|a|1");
    add("<e a='1' b='2' c='3' d='4'/>", "start:e|a|1|b|2|c|3|d|4");
    add("<e/>", "start:e");
    add("<e b='2' a='1' c='3'/>", "start:e|b|2|a|1|c|3");
    // Past the ready names: each new name is decoded for its tag alone.
    for (int i = 0; i < 600; ++i) {
        // Every tag brings two new names, n and m with the number, beside the known "a", which
        // takes the parser past the names it keeps ready.
        const std::string n = std::to_string(i);
        add("<e n" + n + "='" + n + "' a='1' m" + n + "='x'/>", "start:e|n" + n + "|" + n + "|a|1|m" + n + "|x");
    }
    add("<e a='1' b='2'/>", "start:e|a|1|b|2");
    document += "</r>";
    Recorder recorder;
    ASSERT_TRUE(ParseBytes(recorder, document));
    // The events also hold start:r first and end:r last, so the comparison starts at index 1.
    ASSERT_EQ(recorder.events.size(), expected.size() + 2);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(recorder.events[i + 1], expected[i]) << i;
}

namespace {
// Reads every tag's attributes as expat has them and decodes the list only
// for tags named "d"; takes character data only inside "t".
class Selective : public Recorder
{
public:
    void OnStartElement(const wxString& name, const SAXAttributes& attributes) override
    {
        std::string raw = "raw:" + name.utf8_string();
        // GetName and GetValue are joined into a std::string directly, so they give expat's UTF-8
        // text undecoded, with references such as &lt; already resolved.
        for (size_t i = 0; i < attributes.GetCount(); ++i)
            raw += std::string("|") + attributes.GetName(i) + "=" + attributes.GetValue(i);
        events.push_back(raw);
        m_inText = name == "t";
        if (name == "d")
            Recorder::OnStartElement(name, attributes);
    }
    void OnEndElement(const wxString& name) override { m_inText = false; }
    // Character data is asked for only inside "t", so the white space and " drop" between other
    // tags produce no events.
    bool WantsCharacters() const override { return m_inText; }

private:
    bool m_inText = false;
};
}

TEST(SAXParserTest, DecodesAttributesAndTextOnlyWhenAsked)
{
    Selective parser;
    ASSERT_TRUE(ParseBytes(parser, "<r a='1'>\n  <d x='ä' y='2'/>\n  <e y='3' x='4' z='5'/> drop"
                                   "<t q='&lt;'>keep\n me</t>\n  <d y='6'/><d/><d z='7' x='8' y='9'/></r>"));
    // Every tag gets a raw line, only the "d" tags also get a decoded start line, and only the
    // text inside "t" arrives.
    const std::vector<std::string> expected = {
        "raw:r|a=1",
        "raw:d|x=ä|y=2",
        "start:d|x|ä|y|2",
        "raw:e|y=3|x=4|z=5",
        "raw:t|q=<",
        "chars:keep\n me",
        "raw:d|y=6",
        "start:d|y|6",
        "raw:d",
        "start:d",
        "raw:d|z=7|x=8|y=9",
        "start:d|z|7|x|8|y|9",
    };
    EXPECT_EQ(parser.events, expected);
}
