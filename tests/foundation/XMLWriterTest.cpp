/*
 * Checks XMLWriter byte for byte against expected documents. Where escaping or splitting matters,
 * the output is also read back with an XPath evaluator or the program's SAX parser to show the
 * bytes are the intended XML. Written runs a callback on a writer over a memory stream and takes
 * the bytes only after the writer is destroyed. The tests cover element and attribute forms,
 * escaping in each context, CDATA splitting around "]]>", dropping of characters XML 1.0 forbids,
 * exact UTF-8 output, block-wise output and short writes on a limited stream.
 */
#include "foundation/SAXParser.h"
#include "foundation/SAXAttributes.h"
#include "foundation/XMLWriter.h"
#include "support/LimitedOutputStream.h"
#include "support/XmlLint.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/mstream.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
// Every expected document starts with this declaration and its newline, and the tests append the
// body to it.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string StreamBytes(const wxMemoryOutputStream& stream)
{
    // The string is sized first and then filled by CopyTo, so it holds exactly the stream's bytes,
    // embedded nulls included.
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The bytes a writer produces for body, once the writer is gone.
std::string Written(const std::function<void(XMLWriter&)>& body)
{
    wxMemoryOutputStream stream;
    {
        // The inner scope makes the writer's destructor run before the stream is read, so output
        // the writer still holds is included.
        XMLWriter writer(&stream);
        body(writer);
    }
    return StreamBytes(stream);
}

// A document <r> with one <t> element carrying text, as the writer writes it.
std::string DocumentWithText(const wchar_t* text)
{
    return Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", nullptr, false);
        writer.WriteElement(L"t", nullptr, text);
        writer.EndElement(L"r");
    });
}
}

TEST(XMLWriterTest, WritesDocumentByteForByte)
{
    // Names and values alternate, and nullptr ends the list. The attributes come out in the given
    // order.
    const wchar_t* bookAttributes[] = {L"version", L"2", L"hash", L"ab", nullptr};
    const std::string bytes = Written([&](XMLWriter& writer) {
        // With false the element stays open for children; with true, as for Pages below, it is
        // written self-closed as <Pages/>.
        writer.StartElement(L"Book", bookAttributes, false);
        // Element text goes into a CDATA section, so < and & appear literally.
        writer.WriteElement(L"Title", nullptr, L"Urlaub <2020> & mehr");
        // An empty text and a null text both give a self-closed element.
        writer.WriteElement(L"Empty", nullptr, L"");
        writer.WriteElement(L"Null", nullptr, nullptr);
        // The optional form writes nothing for an empty or a null text, so neither Skipped element
        // appears, while Note is written.
        writer.WriteOptionalElement(L"Skipped", nullptr, L"");
        writer.WriteOptionalElement(L"SkippedNull", nullptr, nullptr);
        writer.WriteOptionalElement(L"Note", nullptr, L"da");
        // Raw text is copied without CDATA and without escaping.
        writer.WriteRawElement(L"Amount", "1250");
        writer.WriteLongElement(L"count", -42);
        // Dates take the same forms that FormatDate and FormatDateTime give: year-month-day, and
        // with a T and seconds for the date-time.
        writer.WriteDateElement(L"date", wxDateTime(1, wxDateTime::Mar, 2020));
        writer.WriteDateTimeElement(L"created", wxDateTime(1, wxDateTime::Mar, 2020, 14, 5, 9));
        writer.StartElement(L"Pages", nullptr, true);
        // Each closing tag and each self-closed tag is followed by a newline, but the start tag of
        // an open element is not.
        writer.EndElement(L"Book");
    });
    EXPECT_EQ(bytes, kDeclaration + "<Book version=\"2\" hash=\"ab\"><Title><![CDATA[Urlaub <2020> & mehr]]></Title>\n"
                                    "<Empty/>\n"
                                    "<Null/>\n"
                                    "<Note><![CDATA[da]]></Note>\n"
                                    "<Amount>1250</Amount>\n"
                                    "<count>-42</count>\n"
                                    "<date>2020-03-01</date>\n"
                                    "<created>2020-03-01T14:05:09</created>\n"
                                    "<Pages/>\n"
                                    "</Book>\n");
}

TEST(XMLWriterTest, EachWriterWritesItsOwnDeclarationOnce)
{
    // Running the same body twice shows that each writer writes its own declaration, not just the
    // first writer in the process.
    auto twoElements = [](XMLWriter& writer) {
        writer.StartElement(L"a", nullptr, false);
        writer.StartElement(L"b", nullptr, true);
        writer.EndElement(L"a");
    };
    const std::string expected = kDeclaration + "<a><b/>\n</a>\n";
    EXPECT_EQ(Written(twoElements), expected);
    EXPECT_EQ(Written(twoElements), expected);
}

TEST(XMLWriterTest, EscapesAttributeValuesOnly)
{
    // Attribute values escape all five of &, <, ", > and ', and an already escaped &amp; is
    // escaped again.
    const wchar_t* attributes[] = {L"a", L"&<\">'", L"b", L"&amp;", nullptr};
    const std::string bytes = Written([&](XMLWriter& writer) { writer.StartElement(L"e", attributes, true); });
    EXPECT_EQ(bytes, kDeclaration + "<e a=\"&amp;&lt;&quot;&gt;&apos;\" b=\"&amp;amp;\"/>\n");
    // The XPath read-back shows the escapes decode to the original five characters.
    EXPECT_EQ(EvaluateXPath(bytes, "string(/e/@a)").output, "&<\">'");
}

// A tag written in pieces gives the bytes of the same tag from an attribute
// array; numbers come out in decimal at the limits of their types and on
// both sides of a single digit.
TEST(XMLWriterTest, TagInPiecesMatchesTheAttributeArray)
{
    // 0xD800 is a lone surrogate with no UTF-8 form, and both ways of writing the tag must treat
    // it the same.
    const wchar_t surrogate[] = {L'x', static_cast<wchar_t>(0xD800), 0};
    const wchar_t* attributes[] = {L"s", L"&<\">'", L"u", surrogate, L"min", L"-9223372036854775808",
                                   L"max", L"18446744073709551615", L"i", L"-1", L"z", L"0", L"w", L"4294967295",
                                   L"n", L"9", L"t", L"10", L"m", L"-9", L"c", L"00fF7a", L"a", L"1&2\"<>'",
                                   L"d99", L"99", L"d100", L"100", L"d999", L"999", L"d1000", L"1000", L"d9999", L"9999",
                                   L"d10000", L"10000", L"dm", L"-1234", nullptr};
    const std::string expected = Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", nullptr, false);
        writer.StartElement(L"e", attributes, true);
        writer.StartElement(L"f", nullptr, false);
        writer.EndElement(L"f");
        writer.EndElement(L"r");
    });
    // OpenTag, AddAttribute and CloseTag build the same tag in steps. The int, unsigned, long long
    // and unsigned long long overloads must all print plain decimal, and CloseTag(true)
    // self-closes the tag as StartElement with true does.
    const std::string pieces = Written([&](XMLWriter& writer) {
        writer.OpenTag(L"r");
        writer.CloseTag(false);
        writer.OpenTag(L"e");
        writer.AddAttribute(L"s", wxString(L"&<\">'"));
        writer.AddAttribute(L"u", wxString(surrogate));
        // The limits of long long and unsigned long long give the longest decimal forms, 20
        // characters each.
        writer.AddAttribute(L"min", std::numeric_limits<long long>::min());
        writer.AddAttribute(L"max", std::numeric_limits<unsigned long long>::max());
        writer.AddAttribute(L"i", -1);
        writer.AddAttribute(L"z", 0u);
        // The cast gives the largest unsigned value, which the array expects as 4294967295.
        writer.AddAttribute(L"w", static_cast<unsigned>(-1));
        writer.AddAttribute(L"n", 9);
        writer.AddAttribute(L"t", 10ull);
        writer.AddAttribute(L"m", -9ll);
        // The ASCII overload takes a length, and its values are escaped like wide ones, as the
        // value with &, quotes and angle brackets shows.
        writer.AddAsciiAttribute(L"c", "00fF7a", 6);
        writer.AddAsciiAttribute(L"a", "1&2\"<>'", 7);
        // The values around each change in digit count (99/100, 999/1000, 9999/10000) catch an
        // off-by-one in the digit count.
        writer.AddAttribute(L"d99", 99u);
        writer.AddAttribute(L"d100", 100u);
        writer.AddAttribute(L"d999", 999u);
        writer.AddAttribute(L"d1000", 1000);
        writer.AddAttribute(L"d9999", 9999ull);
        writer.AddAttribute(L"d10000", 10000u);
        writer.AddAttribute(L"dm", -1234);
        writer.CloseTag(true);
        // A tag opened in pieces and closed with false is ended by EndElement, just like one from
        // StartElement.
        writer.OpenTag(L"f");
        writer.CloseTag(false);
        writer.EndElement(L"f");
        writer.EndElement(L"r");
    });
    EXPECT_EQ(pieces, expected);
    // Reading back the minimum shows its sign and digits survive parsing.
    EXPECT_EQ(EvaluateXPath(pieces, "string(/r/e/@min)").output, "-9223372036854775808");
}

// The program's own names may be given as ASCII literals: the bytes are
// those of the same names given wide, whatever value follows them.
TEST(XMLWriterTest, AsciiNamesWriteTheSameBytesAsWideNames)
{
    // The colour has no terminator, so its length alone decides where the value ends.
    const wchar_t hex[] = {L'a', L'b', L'c'};
    const std::string wide = Written([&](XMLWriter& writer) {
        writer.OpenTag(L"Pages");
        writer.CloseTag(false);
        writer.OpenTag(L"ImageElement");
        writer.AddAttribute(L"posX", -60);
        writer.AddAttribute(L"sizeX", 640u);
        writer.AddAttribute(L"file", wxString(L"/fotos/Anna & Paul.jpg"));
        writer.AddAttribute(L"bordercolor", hex, 3);
        // An empty wxString still writes the attribute, as effect="".
        writer.AddAttribute(L"effect", wxString());
        writer.CloseTag(true);
        writer.EndElement(L"Pages");
    });
    const std::string ascii = Written([&](XMLWriter& writer) {
        // Names given as narrow literals go through the char overloads and must write the same
        // bytes as the wide names.
        writer.OpenTag("Pages");
        writer.CloseTag(false);
        writer.OpenTag("ImageElement");
        writer.AddAttribute("posX", -60);
        writer.AddAttribute("sizeX", 640u);
        writer.AddAttribute("file", wxString(L"/fotos/Anna & Paul.jpg"));
        writer.AddAttribute("bordercolor", hex, 3);
        writer.AddAttribute("effect", wxString());
        writer.CloseTag(true);
        writer.EndElement("Pages");
    });
    EXPECT_EQ(ascii, wide);
    EXPECT_EQ(ascii, kDeclaration +
                         "<Pages><ImageElement posX=\"-60\" sizeX=\"640\" file=\"/fotos/Anna &amp; Paul.jpg\" "
                         "bordercolor=\"abc\" effect=\"\"/>\n</Pages>\n");
}

TEST(XMLWriterTest, ConsecutiveTextsShareOneSectionUntilTheNextTag)
{
    const std::string bytes = Written([](XMLWriter& writer) {
        writer.StartElement(L"t", nullptr, false);
        // Successive texts append to the one open CDATA section. Starting the child <u> closes
        // that section, and the text after the child opens a new one.
        writer.WriteCData(L"a<");
        writer.WriteCData(L"&b");
        writer.StartElement(L"u", nullptr, true);
        writer.WriteCData(L"c");
        writer.EndElement(L"t");
    });
    EXPECT_EQ(bytes, kDeclaration + "<t><![CDATA[a<&b]]><u/>\n<![CDATA[c]]></t>\n");
}

// "]]>" inside a text would end the CDATA section early; the section is split
// between "]]" and ">", also when the three characters come from separate
// texts or a dropped character stands between them.
TEST(XMLWriterTest, SplitsCDataSectionAtEveryClosingSequence)
{
    // The texts are passed in separate WriteCData calls. The case also holds the exact bytes of
    // the section and the text the parser must read back.
    struct Case {
        std::vector<const wchar_t*> texts;
        std::string section;
        std::string readBack;
    };
    // Each "]]>" is split by closing the section after "]]" and reopening it before ">": "a]]>b"
    // becomes "a]]" then "]]>" then "<![CDATA[" then ">b". In "]]]>" the extra bracket stays in
    // front of the split, and "]>]>" has no double bracket and stays whole. In "]]x>" a written
    // character stands between, so there is no split, but dropped characters such as \x01, U+FFFE
    // or U+FFFF write no bytes and do not separate the brackets from ">".
    const Case cases[] = {
        {{L"a]]>b"}, "<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
        {{L"]]>]]>"}, "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>", "]]>]]>"},
        {{L"]]]>"}, "<![CDATA[]]]]]><![CDATA[>]]>", "]]]>"},
        {{L"]>]>"}, "<![CDATA[]>]>]]>", "]>]>"},
        {{L"a]]", L">b"}, "<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
        {{L"a]", L"]", L">"}, "<![CDATA[a]]]]><![CDATA[>]]>", "a]]>"},
        {{L"]]\x01>"}, "<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {{L"]]\uFFFE>"}, "<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {{L"]\uFFFF]>"}, "<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {{L"a]]", L"\uFFFF", L">"}, "<![CDATA[a]]]]><![CDATA[>]]>", "a]]>"},
        {{L"]]\uFFFE\x02\uFFFF>"}, "<![CDATA[]]]]><![CDATA[>]]>", "]]>"},
        {{L"]]x>"}, "<![CDATA[]]x>]]>", "]]x>"},
    };
    for (const Case& c : cases) {
        const std::string bytes = Written([&](XMLWriter& writer) {
            writer.StartElement(L"t", nullptr, false);
            for (const wchar_t* text : c.texts)
                writer.WriteCData(text);
            writer.EndElement(L"t");
        });
        // The read-back text is the failure message, so a failing case names itself.
        EXPECT_EQ(bytes, kDeclaration + "<t>" + c.section + "</t>\n") << c.readBack;
        // string(/t) joins the split sections back into one text, and status 0 means the document
        // parsed.
        const XmlLintResult lint = EvaluateXPath(bytes, "string(/t)");
        EXPECT_EQ(lint.status, 0) << c.readBack;
        EXPECT_EQ(lint.output, c.readBack);
    }
}

// Reads back the text of every <t> element, in document order.
class TextReader : public SAXParser
{
public:
    // One entry per <t>, in the order the start tags arrive.
    std::vector<std::wstring> texts;

    void OnStartElement(const wxString& name, const SAXAttributes&) override
    {
        // The flag is set anew at every start tag, so text outside <t> is never collected.
        m_inside = name == "t";
        if (m_inside)
            texts.emplace_back();
    }
    void OnEndElement(const wxString&) override { m_inside = false; }
    void OnCharacters(const wxString& text) override
    {
        // Text is appended rather than assigned, because one element's text may arrive in several
        // calls, for example one per CDATA section.
        if (m_inside)
            texts.back() += text.ToStdWstring();
    }

private:
    bool m_inside = false;
};

// Random texts of brackets, ">" and characters that XML does not allow (which
// write no bytes), handed over in several pieces, read back as they were
// written less the dropped characters.
TEST(XMLWriterTest, RandomCDataTextsReadBackUnchanged)
{
    // The brackets and > are repeated so that "]]>" arises often, also across piece boundaries.
    // \x01, \x1F, U+FFFE and U+FFFF are the characters to be dropped, and U+1F600 needs four UTF-8
    // bytes.
    const wchar_t alphabet[] = {L']', L']', L']', L'>', L'>', L'[', L'a', L'<', L'&', L'\n', L'\u00FC', L'\U0001F600',
                                L'\x01', L'\x1F', L'\uFFFE', L'\uFFFF'};
    // Mirrors the writer's rule for this alphabet: controls below 0x20 other than line feed are
    // dropped, as are U+FFFE and U+FFFF.
    auto dropped = [](wchar_t c) { return c < 0x20 ? c != L'\n' : c >= 0xFFFE && c <= 0xFFFF; };
    // A fixed seed gives the same 2000 elements on every run, so a failure can be repeated.
    std::mt19937 random(23);
    std::vector<std::vector<std::wstring>> pieces(2000);
    for (auto& element : pieces) {
        // Each element gets 1 to 4 pieces of 0 to 11 characters, so empty pieces occur too.
        element.resize(1 + random() % 4);
        for (std::wstring& piece : element)
            for (unsigned n = random() % 12; n > 0; --n)
                piece += alphabet[random() % std::size(alphabet)];
    }
    const std::string bytes = Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", nullptr, false);
        for (const auto& element : pieces) {
            writer.StartElement(L"t", nullptr, false);
            for (const std::wstring& piece : element)
                writer.WriteCData(piece.c_str());
            writer.EndElement(L"t");
        }
        writer.EndElement(L"r");
    });
    // Counting the elements first shows that the whole document parses as XML.
    EXPECT_EQ(EvaluateXPath(bytes, "count(/r/t)").output, "2000");
    TextReader reader;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    // A failed parse stops the test and reports the parser's message.
    ASSERT_TRUE(reader.Parse(stream)) << reader.GetErrorMessage();
    ASSERT_EQ(reader.texts.size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The expected text joins the element's pieces and leaves out the dropped characters. No
        // trace of the "]]>" splitting may show in what is read back.
        std::wstring expected;
        for (const std::wstring& piece : pieces[i])
            for (wchar_t c : piece)
                if (!dropped(c))
                    expected += c;
        EXPECT_EQ(reader.texts[i], expected) << "element " << i;
    }
}

// XML 1.0 allows tab, line feed and carriage return of the C0 controls, and
// neither U+FFFE nor U+FFFF: the others are dropped wherever text is written.
TEST(XMLWriterTest, DropsCharactersThatXmlDoesNotAllow)
{
    // \x7F is a control, but XML 1.0 allows it, so it is kept, while \x0B and \x0C are dropped.
    const wchar_t* text = L"a\x01" L"b\x08" L"c\x0B" L"d\x0C" L"e\x1F" L"f\x7F" L"g\uFFFEh\uFFFFi\t\n\r";
    const std::string kept = "abcdef\x7Fghi\t\n\r";
    const wchar_t* attributes[] = {L"v", text, nullptr};
    const std::string bytes = Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", attributes, false);
        writer.WriteElement(L"t", nullptr, text);
        // The same dropping applies to raw text as to attribute values and CDATA.
        writer.WriteRawElement(L"raw", text);
        writer.EndElement(L"r");
    });
    EXPECT_EQ(bytes, kDeclaration + "<r v=\"" + kept + "\"><t><![CDATA[" + kept + "]]></t>\n<raw>" + kept +
                         "</raw>\n</r>\n");
    const XmlLintResult lint = EvaluateXPath(bytes, "string(/r/t)");
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.output, "abcdef\x7Fghi\t\n\n") << "the parser turns CR into LF";
}

// A text with a code point that has no UTF-8 form (a lone surrogate, a value
// beyond U+10FFFF) is left out; the tags and attributes around it stay.
TEST(XMLWriterTest, UnconvertibleTextLosesOnlyItself)
{
    // 0x110000 is one past the highest Unicode code point.
    const wchar_t surrogate[] = {L'x', static_cast<wchar_t>(0xD800), L'y', 0};
    const wchar_t beyond[] = {L'x', static_cast<wchar_t>(0x110000), 0};
    const wchar_t* attributes[] = {L"a", L"ok", L"b", surrogate, L"c", L"fine", nullptr};
    const std::string bytes = Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", attributes, false);
        writer.WriteElement(L"t", nullptr, beyond);
        writer.StartElement(L"u", nullptr, false);
        writer.WriteCData(L"vorher");
        writer.WriteCData(surrogate);
        // The "]" after the skipped text shows the section stays open, so the result reads
        // "vorher]nachher".
        writer.WriteCData(L"]");
        writer.WriteCData(L"nachher");
        writer.EndElement(L"u");
        writer.WriteRawElement(L"raw", wxString(surrogate));
        writer.EndElement(L"r");
    });
    EXPECT_EQ(bytes, kDeclaration + "<r a=\"ok\" b=\"\" c=\"fine\"><t><![CDATA[]]></t>\n"
                                    "<u><![CDATA[vorher]nachher]]></u>\n"
                                    "<raw></raw>\n"
                                    "</r>\n");
    // Status 0 shows that the document still parses after the unconvertible attribute value.
    EXPECT_EQ(EvaluateXPath(bytes, "string(/r/@c)").status, 0);
}

// Well-formed text comes out as its exact UTF-8 bytes (hand-encoded here).
TEST(XMLWriterTest, KeepsExactBytesOfWellFormedText)
{
    struct Case {
        const wchar_t* text;
        std::string utf8;
    };
    const Case cases[] = {
        {L"Gr\u00FC\u00DFe", "Gr\xC3\xBC\xC3\x9F" "e"},
        {L"\u20AC 5", "\xE2\x82\xAC 5"},
        {L"\U0001F600", "\xF0\x9F\x98\x80"},
        {L"\u00A0\u07FF\u0800", "\xC2\xA0\xDF\xBF\xE0\xA0\x80"},
        {L"\uD7FF\uE000\uFFFD", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD"},
        {L"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {L"zwei\r\nZeilen\t ", "zwei\r\nZeilen\t "},
    };
    // Each text is written once as element text and once as an attribute value, and must give the
    // same bytes both times.
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentWithText(c.text), kDeclaration + "<r><t><![CDATA[" + c.utf8 + "]]></t>\n</r>\n");
        const wchar_t* attributes[] = {L"v", c.text, nullptr};
        EXPECT_EQ(Written([&](XMLWriter& writer) { writer.StartElement(L"e", attributes, true); }),
                  kDeclaration + "<e v=\"" + c.utf8 + "\"/>\n");
    }
}

TEST(XMLWriterTest, WriteStopsAtTheFirstNul)
{
    const std::string bytes = Written([](XMLWriter& writer) {
        writer.StartElement(L"r", nullptr, false);
        // The wxString has length 5, yet the output stops at the embedded null, and Write adds no
        // CDATA around the text.
        writer.Write(wxString(L"ab\0cd", 5));
        writer.EndElement(L"r");
    });
    EXPECT_EQ(bytes, kDeclaration + "<r>ab</r>\n");
}

// The stream holds the whole document once the root element has ended, while
// the writer still exists: callers close the stream before the writer goes.
TEST(XMLWriterTest, StreamHoldsTheDocumentWhenTheRootEnds)
{
    wxMemoryOutputStream stream;
    // The writer is never destroyed here, so the last comparison shows the stream is complete once
    // the root's end tag is written.
    XMLWriter writer(&stream);
    writer.StartElement(L"r", nullptr, false);
    std::string expected = kDeclaration + "<r>";
    const std::wstring text(100, L'x');
    // Each element is 120 bytes, 600000 in all, so part of the output must reach the stream before
    // the root ends.
    for (int i = 0; i < 5000; ++i) {
        writer.WriteElement(L"t", nullptr, text.c_str());
        expected += "<t><![CDATA[" + std::string(100, 'x') + "]]></t>\n";
    }
    EXPECT_GT(stream.GetLength(), 0u) << "large documents go out in blocks";
    writer.EndElement(L"r");
    expected += "</r>\n";
    EXPECT_EQ(StreamBytes(stream), expected);
}

TEST(XMLWriterTest, AShortWriteIsFollowedByTheRestOrEndsWithTheStreamFailed)
{
    // Takes 7 bytes a write, as a file near its size limit does.
    LimitedOutputStream slow(1 << 20, 7);
    {
        // At 7 bytes per call, the document arrives whole and in order only if the writer keeps
        // writing the rest after each short write.
        XMLWriter writer(&slow);
        writer.WriteElement(L"r", nullptr, L"Sommer am Meer");
    }
    EXPECT_EQ(slow.GetData(), kDeclaration + "<r><![CDATA[Sommer am Meer]]></r>\n");
    EXPECT_TRUE(slow.IsOk());

    // A 20-byte limit cuts the document inside the declaration. The output stops there and the
    // stream reports failure.
    LimitedOutputStream full(20, 7);
    {
        XMLWriter writer(&full);
        writer.WriteElement(L"r", nullptr, L"Sommer am Meer");
    }
    EXPECT_EQ(full.GetData(), kDeclaration.substr(0, 20));
    EXPECT_FALSE(full.IsOk());
}

// The plain element escapes exactly &, < and > (quotes stay as they are), so
// that any text reads back unchanged; controls XML cannot hold are dropped.
TEST(XMLWriterTest, PlainElementEscapesItsText)
{
    // The text has &, < and > to escape, quotes to keep, a "]]>" that becomes "]]&gt;", a control
    // to drop and a four-byte UTF-8 character.
    const wchar_t* text = L"A&B <c> \"d\" 'e' ]]> f\x01g \U0001F600";
    const std::string bytes = Written([&](XMLWriter& writer) {
        writer.StartElement(L"r", nullptr, false);
        writer.WritePlainElement(L"p", text);
        // An empty text gives an open and a close tag, not the self-closed form that WriteElement
        // writes.
        writer.WritePlainElement(L"empty", wxString());
        writer.EndElement(L"r");
    });
    EXPECT_EQ(bytes, kDeclaration + "<r><p>A&amp;B &lt;c&gt; \"d\" 'e' ]]&gt; fg \xF0\x9F\x98\x80</p>\n"
                                    "<empty></empty>\n</r>\n");
    const XmlLintResult lint = EvaluateXPath(bytes, "string(/r/p)");
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.output, "A&B <c> \"d\" 'e' ]]> fg \xF0\x9F\x98\x80");
}

// Long texts go through in blocks of characters: a character the mode does
// not copy as it stands is found at every place of a block, whatever the
// block's neighbours, in attribute values, element text and CDATA alike.
TEST(XMLWriterTest, EveryCharacterIsEncodedWhereverItStandsInALongText)
{
    // The bytes one character becomes in each of the three contexts, with an empty string where it
    // is dropped.
    struct Encoding {
        wchar_t c;
        const char* attribute; // in an attribute value
        const char* text;      // in escaped element text
        const char* cdata;     // in a CDATA section
    };
    // Only & is escaped in all three contexts. Quotes are escaped only in attributes, and < and >
    // in attributes and text but not in CDATA. A lone ] is never changed, and \x01 vanishes
    // everywhere.
    const Encoding encodings[] = {
        {L'&', "&amp;", "&amp;", "&"},        {L'"', "&quot;", "\"", "\""},      {L'\'', "&apos;", "'", "'"},
        {L'<', "&lt;", "&lt;", "<"},          {L'>', "&gt;", "&gt;", ">"},       {L']', "]", "]", "]"},
        {L'\x01', "", "", ""},                {L'\t', "\t", "\t", "\t"},         {L'\x7F', "\x7F", "\x7F", "\x7F"},
        {L'\x80', "\xC2\x80", "\xC2\x80", "\xC2\x80"}, {L'\xE9', "\xC3\xA9", "\xC3\xA9", "\xC3\xA9"},
        {L'\x20AC', "\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {L'\U0001F600', "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    // The base is plain ASCII, so before and after can be built by narrowing each wide character
    // to one byte.
    const std::wstring base = L"abcdefghijklmnopqrstuvwxyz0123";
    for (const Encoding& encoding : encodings) {
        for (size_t at = 0; at < 20; ++at) {
            // Adds the code point and the position to any failure message.
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(encoding.c) << " at " << at);
            std::wstring text = base;
            text[at] = encoding.c;
            const std::string before(base.begin(), base.begin() + static_cast<long>(at));
            const std::string after(base.begin() + static_cast<long>(at) + 1, base.end());
            EXPECT_EQ(Written([&](XMLWriter& writer) {
                          writer.OpenTag(L"e");
                          // The pointer-and-length overload reads exactly text.size() characters.
                          writer.AddAttribute(L"a", text.c_str(), text.size());
                          writer.CloseTag(true);
                      }),
                      kDeclaration + "<e a=\"" + before + encoding.attribute + after + "\"/>\n");
            EXPECT_EQ(Written([&](XMLWriter& writer) { writer.WritePlainElement(L"e", wxString(text)); }),
                      kDeclaration + "<e>" + before + encoding.text + after + "</e>\n");
            EXPECT_EQ(Written([&](XMLWriter& writer) { writer.WriteElement(L"e", nullptr, text.c_str()); }),
                      kDeclaration + "<e><![CDATA[" + before + encoding.cdata + after + "]]></e>\n");
        }
    }
}
