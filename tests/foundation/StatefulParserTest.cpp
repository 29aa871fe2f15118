/*
 * Tests StatefulParser, which reads an XML stream and drives a stack of ParserDelegate objects.
 * The current delegate receives each start tag, and the integer it returns becomes the state
 * passed with that element's children, text and end. Through its out-parameter it may hand the
 * subtree to another delegate, which then receives the same element again in state 0. Scripted
 * answers from a per-name table and writes every call to a shared log, so each case compares the
 * exact order of calls. Further tests cover attributes, pieced text, failing input, very deep
 * handovers, round trips through XMLWriter and the raw-attribute hook.
 */
#include "foundation/ParserDelegate.h"
#include "foundation/SAXAttributes.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
using Log = std::vector<std::string>;

// A delegate that answers by element name from a table (1 for others) and writes every call
// into a shared log as "id.start(state,name)=answer", "id.end(state,name)"
// and "id.chars(state,text)" (consecutive pieces joined).
class Scripted : public ParserDelegate
{
public:
    // One table entry: what StartElement returns for an element name, and the delegate it names
    // for the subtree, or null for none.
    struct Rule {
        int answer;
        ParserDelegate* sub;
    };

    Scripted(std::string id, Log& log) : m_id(std::move(id)), m_log(log) {}

    // The map assigns by key, so a later rule for the same name replaces the earlier one.
    void On(const std::string& name, int answer, ParserDelegate* sub = nullptr) { m_rules[name] = {answer, sub}; }

    int StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate** sub) override
    {
        // The parser must pass in a null out-pointer every time; anything else would be a handover
        // left over from an earlier element.
        EXPECT_EQ(*sub, nullptr);
        const auto rule = m_rules.find(name.utf8_string());
        // Names without a rule answer 1 and hand nothing over.
        const Rule chosen = rule == m_rules.end() ? Rule{1, nullptr} : rule->second;
        *sub = chosen.sub;
        Write("start", state, name, "=" + std::to_string(chosen.answer));
        // Kept so a test can inspect the attributes of the most recent start tag.
        lastAttributes = attributes;
        return chosen.answer;
    }

    void EndElement(int state, const wxString& name) override { Write("end", state, name, ""); }

    void Characters(int state, const wxString& text) override
    {
        const std::string prefix = m_id + ".chars(" + std::to_string(state) + ",";
        ++pieces;
        // Joins consecutive text pieces: when the last log line is a chars entry of this delegate
        // in the same state, the new text goes in before its closing parenthesis. For example,
        // "root.chars(1,x)" followed by "y" becomes "root.chars(1,xy)". pieces still counts every
        // call.
        if (!m_log.empty() && m_log.back().rfind(prefix, 0) == 0) {
            m_log.back().insert(m_log.back().size() - 1, text.utf8_string());
            return;
        }
        m_log.push_back(prefix + text.utf8_string() + ")");
    }

    wxArrayString lastAttributes;
    int pieces = 0;

private:
    void Write(const char* what, int state, const wxString& name, const std::string& suffix)
    {
        m_log.push_back(m_id + "." + what + "(" + std::to_string(state) + "," + name.utf8_string() + ")" + suffix);
    }

    std::string m_id;
    Log& m_log;
    std::map<std::string, Rule> m_rules;
};

// A fresh parser is made for each document, so no state carries over between calls; the result is
// the parser's success flag.
bool Parse(ParserDelegate& root, const std::string& bytes)
{
    StatefulParser parser(&root);
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return parser.Parse(stream);
}
}

// Each case gives the delegates "root", "S" and "T" their answers by element
// name (other elements answer 1) and the calls they must receive, in order.
TEST(StatefulParserTest, DrivesTheDelegateStack)
{
    struct Rule {
        const char* delegate;
        const char* element;
        int answer;
        const char* sub;
    };
    struct Case {
        const char* name;
        std::vector<Rule> rules;
        std::string document;
        Log expected;
    };
    // Reading the third case: root answers 5 for b and names S. S then receives b itself as
    // start(0,b) and returns 3 for b's children. Root hears end(5,b) only after S's own end(3,b),
    // and it takes d back in state 1.
    const Case cases[] = {
        {"root answering 0 skips the whole document",
         {{"root", "a", 0, nullptr}},
         "<a x=\"1\">t<b>u</b><c/></a>",
         {"root.start(0,a)=0"}},
        {"skipped subtrees reach no delegate, however deep",
         {{"root", "b", 0, nullptr}, {"root", "d", 2, nullptr}},
         "<a>x<b>y<c>z</c><b>w</b></b><d>v</d></a>",
         {"root.start(0,a)=1", "root.chars(1,x)", "root.start(1,b)=0", "root.start(1,d)=2", "root.chars(2,v)",
          "root.end(2,d)", "root.end(1,a)"}},
        {"a subtree handed over; its owner hears the end last",
         {{"root", "b", 5, "S"}, {"S", "b", 3, nullptr}, {"S", "c", 7, nullptr}},
         "<a><b><c/></b><d/></a>",
         {"root.start(0,a)=1", "root.start(1,b)=5", "S.start(0,b)=3", "S.start(3,c)=7", "S.end(7,c)", "S.end(3,b)",
          "root.end(5,b)", "root.start(1,d)=1", "root.end(1,d)", "root.end(1,a)"}},
        {"a sub-delegate answering 0 still receives the children; what it names is ignored",
         {{"root", "b", 5, "S"}, {"S", "b", 0, "T"}, {"S", "c", 9, nullptr}},
         "<a><b>x<c/></b></a>",
         {"root.start(0,a)=1", "root.start(1,b)=5", "S.start(0,b)=0", "S.chars(0,x)", "S.start(0,c)=9", "S.end(9,c)",
          "S.end(0,b)", "root.end(5,b)", "root.end(1,a)"}},
        {"a sub-delegate hands a subtree back to the root delegate",
         {{"root", "b", 2, "S"}, {"S", "c", 4, "root"}},
         "<a><b><c><e/></c></b></a>",
         {"root.start(0,a)=1", "root.start(1,b)=2", "S.start(0,b)=1", "S.start(1,c)=4", "root.start(0,c)=1",
          "root.start(1,e)=1", "root.end(1,e)", "root.end(1,c)", "S.end(4,c)", "S.end(1,b)", "root.end(2,b)",
          "root.end(1,a)"}},
        {"a delegate naming itself keeps the element as its own",
         {{"root", "b", 5, "root"}},
         "<a><b><c/></b>t</a>",
         {"root.start(0,a)=1", "root.start(1,b)=5", "root.start(5,c)=1", "root.end(1,c)", "root.end(5,b)",
          "root.chars(1,t)", "root.end(1,a)"}},
    };
    // Each case gets a fresh log and fresh delegates, so one case's rules cannot leak into the
    // next.
    for (const Case& c : cases) {
        Log log;
        std::map<std::string, std::unique_ptr<Scripted>> delegates;
        for (const char* id : {"root", "S", "T"})
            delegates[id] = std::make_unique<Scripted>(id, log);
        for (const Rule& rule : c.rules)
            delegates[rule.delegate]->On(rule.element, rule.answer, rule.sub ? delegates[rule.sub].get() : nullptr);
        EXPECT_TRUE(Parse(*delegates["root"], c.document)) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(StatefulParserTest, PassesAttributesAsNameValuePairs)
{
    Log log;
    Scripted root("root", log);
    // Values in single quotes and values in double quotes are both read.
    EXPECT_TRUE(Parse(root, "<a x=\"1\" y='2'/>"));
    wxArrayString expected;
    for (const char* text : {"x", "1", "y", "2"})
        expected.Add(text);
    // Attributes arrive flattened as name, value, name, value, in document order.
    EXPECT_EQ(root.lastAttributes, expected);
}

TEST(StatefulParserTest, TextArrivesInPiecesIncludingWhiteSpaceBetweenElements)
{
    Log log;
    Scripted root("root", log);
    // Entity references, a character reference and a CDATA section all decode into one logged
    // text, together with the line feed and blank before <b/>. log[1] follows the start of a, and
    // pieces above 1 shows the text came in several calls that Scripted joined.
    EXPECT_TRUE(Parse(root, "<a>x&amp;y&#65;z<![CDATA[<q>]]>\n <b/></a>"));
    EXPECT_EQ(log[1], "root.chars(1,x&yAz<q>\n )");
    EXPECT_GT(root.pieces, 1);
}

TEST(StatefulParserTest, EmptyAndTruncatedDocumentsFail)
{
    Log log;
    Scripted root("root", log);
    // An empty input, an unclosed element and mismatched nesting must each make Parse return
    // false.
    EXPECT_FALSE(Parse(root, ""));
    EXPECT_FALSE(Parse(root, "<a><b>"));
    EXPECT_FALSE(Parse(root, "<a><b></a>"));
}

// A very deep document where every level is handed to a new sub-delegate.
TEST(StatefulParserTest, DeepChainOfSubDelegatesUnwinds)
{
    // Each chain[i] answers 2 for "a" and hands the child to chain[i + 1]; the last one has no
    // rule.
    const int depth = 20000;
    Log log;
    std::vector<std::unique_ptr<Scripted>> chain;
    for (int i = 0; i <= depth; ++i)
        chain.push_back(std::make_unique<Scripted>("d", log));
    for (int i = 0; i < depth; ++i)
        chain[i]->On("a", 2, chain[i + 1].get());
    std::string bytes;
    for (int i = 0; i < depth; ++i)
        bytes += "<a>";
    for (int i = 0; i < depth; ++i)
        bytes += "</a>";
    EXPECT_TRUE(Parse(*chain[0], bytes));
    // Each element is logged four times, as start and end at the delegate that hands it over and
    // again at the one that receives it, so 20000 levels give 80000 lines. The last line is the
    // outermost end, reported to chain[0] with its answer 2.
    EXPECT_EQ(log.size(), 4u * depth);
    EXPECT_EQ(log.back(), "d.end(2,a)");
}

// What the writer writes, with awkward texts, reads back as the same texts,
// less the characters XML does not allow.
TEST(StatefulParserTest, ReadsBackWhatTheWriterWrote)
{
    // The texts include "]]>" sequences, markup characters, non-ASCII up to outside the basic
    // plane, a line feed and a tab, a control character, U+FFFE, an empty text and a lone "]".
    const std::vector<std::wstring> texts = {
        L"a]]>b]]>",        L"]]]",           L"<&>\"'",          L"Gr\u00FC\u00DFe \u20AC\U0001F600",
        L"Zeile\nZeile\tx", L"a\x01" L"b\uFFFE", L"",              L"]",
    };
    wxMemoryOutputStream out;
    {
        XMLWriter writer(&out);
        writer.StartElement(L"r", nullptr, false);
        for (const std::wstring& text : texts) {
            // A null-terminated name and value list, so every text is written both as attribute v
            // and as the element's content.
            const wchar_t* attributes[] = {L"v", text.c_str(), nullptr};
            writer.WriteElement(L"t", attributes, text.c_str());
        }
        writer.EndElement(L"r");
    }
    // Read only after the writer's scope has ended.
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());

    struct Collector : ParserDelegate {
        std::vector<wxString> values, texts;
        int StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate**) override
        {
            // Only t answers 2, and Characters keeps text only in state 2, so each entry of texts
            // gathers exactly one t element's content, however many pieces it arrives in.
            if (name != "t")
                return 1;
            // Index 1 is the first attribute's value, because the list alternates names and
            // values.
            values.push_back(attributes[1]);
            texts.emplace_back();
            return 2;
        }
        void Characters(int state, const wxString& text) override
        {
            if (state == 2)
                texts.back() += text;
        }
    } collector;
    ASSERT_TRUE(Parse(collector, bytes));
    ASSERT_EQ(collector.texts.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        wxString expected(texts[i]);
        // The control character and U+FFFE are dropped from what must come back; every other
        // character must survive exactly.
        expected.Replace(L"\x01", L"");
        expected.Replace(L"\uFFFE", L"");
        EXPECT_TRUE(collector.texts[i] == expected) << i;
        wxString value = expected;
        // Attribute-value normalisation turns a line feed and a tab into blanks.
        value.Replace("\n", " ");
        value.Replace("\t", " ");
        EXPECT_TRUE(collector.values[i] == value) << i;
    }
}

namespace {
// Reads the attributes in UTF-8 and takes character data only in state 2.
class RawReader : public Scripted
{
public:
    using Scripted::Scripted;

    // Collects each attribute as name=value; from SAXAttributes in UTF-8, then passes on to the
    // base StartTag.
    int StartTag(int state, const wxString& name, const SAXAttributes& attributes, ParserDelegate** sub) override
    {
        for (size_t i = 0; i < attributes.GetCount(); ++i)
            raw += std::string(attributes.GetName(i)) + "=" + attributes.GetValue(i) + ";";
        return Scripted::StartTag(state, name, attributes, sub);
    }
    // Text is taken only in state 2, which root gives to t. The line feed and blank after <a> and
    // " z " in state 1 never reach Characters, while "x\n" and "y" inside t do.
    bool TakesCharacters(int state) const override { return state == 2; }

    std::string raw;
};
}

TEST(StatefulParserTest, DelegateChoosesRawAttributesAndWhichTextItTakes)
{
    Log log;
    RawReader root("root", log);
    root.On("t", 2);
    // The non-ASCII value must reach raw as its UTF-8 bytes, unchanged.
    EXPECT_TRUE(Parse(root, "<a n='ö'>\n <t v='1'>x\n<b/>y</t> z </a>"));
    EXPECT_EQ(root.raw, "n=ö;v=1;");
    // The decoded list still reaches StartElement through the default.
    ASSERT_EQ(root.lastAttributes.GetCount(), 0u);
    const Log expected = {"root.start(0,a)=1", "root.start(1,t)=2", "root.chars(2,x\n)", "root.start(2,b)=1",
                          "root.end(1,b)", "root.chars(2,y)", "root.end(2,t)", "root.end(1,a)"};
    EXPECT_EQ(log, expected);
}
