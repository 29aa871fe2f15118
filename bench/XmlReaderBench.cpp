// Reading and writing generated book-like documents (many elements,
// attributes and CDATA sections) of 1 MB to 200 MB.
//   Reading: the StatefulParser with a counting delegate against xmlwf
//   (expat's own well-formedness checker) on the same file; target within
//   1.5 times at every size.
//   Writing (the 50 MB document): the XMLWriter against writing the same
//   bytes, piece by piece, with plain buffered file output (unlocked stdio);
//   target within 1.1 times. Both must write the same bytes.
// Ratios are medians of paired, alternating runs (PairedRuns.h).
//
// Usage: XmlReaderBench [pairs=5] [sizes in MB=1 10 50 200]
#include "foundation/ParserDelegate.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"
#include "support/RunTool.h"

#include "PairedRuns.h"
#include "support/TempDir.h"

#include <wx/init.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// About a kilobyte per page.
constexpr int kPagesPerMB = 1000;
// The writing comparison uses one document of this many megabytes, that is 50 * 1000 = 50000
// pages.
constexpr int kWriterMB = 50;

// A wide text with its UTF-8 bytes as they appear in the file: escaped for an
// attribute value, or as a whole CDATA section for element text.
struct Text {
    // What the XMLWriter receives through WriterSink.
    std::wstring wide;
    // What PlainSink writes as it stands; CompareWriting only passes if these bytes equal what the
    // XMLWriter makes of the wide text.
    std::string bytes;
};

std::string Utf8(const std::wstring& text)
{
    return wxString(text).utf8_string();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The next search starts after the inserted text, so a replacement that contains the searched
    // string is not replaced again: "&" to "&amp;" ends instead of looping.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Text AttributeText(const std::wstring& wide)
{
    // The ampersand goes first: escaped later, it would also hit the ampersands that the other
    // entities bring in, turning "<" into "&amp;lt;".
    std::string bytes = Replaced(Utf8(wide), "&", "&amp;");
    bytes = Replaced(bytes, "\"", "&quot;");
    bytes = Replaced(bytes, "'", "&apos;");
    bytes = Replaced(bytes, "<", "&lt;");
    bytes = Replaced(bytes, ">", "&gt;");
    return {wide, bytes};
}

Text CDataText(const std::wstring& wide)
{
    // The text becomes one CDATA section, and each "]]>" inside it is split across two sections so
    // that it cannot end the section early: "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>", which
    // a reader joins back into "a]]>b".
    return {wide, "<![CDATA[" + Replaced(Utf8(wide), "]]>", "]]]]><![CDATA[>") + "]]>"};
}

// Deterministic pseudo-random numbers, so that every run builds the same document.
class Random
{
public:
    uint32_t Next(uint32_t below)
    {
        // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the upper 31 bits, which vary more than the low ones, then reduces to 0..below-1;
        // below must not be zero.
        return static_cast<uint32_t>(m_state >> 33) % below;
    }

private:
    // A fixed seed: every Random yields the same sequence, so Pools and each Generate call build
    // identical content.
    uint64_t m_state = 2165;
};

// Texts are escaped once here, so the writing runs time only the writers, not the escaping.
struct Pools {
    std::vector<Text> numbers, paths, texts, fonts;

    Pools()
    {
        // Indices 0..4095; Generate's number(below) picks from the first below entries, so the
        // value is less than below.
        for (int i = 0; i < 4096; ++i)
            numbers.push_back(AttributeText(std::to_wstring(i)));
        // The words include characters that need escaping (&, <, >, "]]>") and characters of two,
        // three and four UTF-8 bytes.
        const wchar_t* words[] = {L"Urlaub",  L"Gr\u00FC\u00DFe", L"am",      L"Meer",   L"\u00E4\u00F6\u00FC",
                                  L"5 \u20AC", L"Oma & Opa",      L"<Kinder>", L"Sommer", L"Fr\u00FChling",
                                  L"Z\u00FCrich", L"Caf\u00E9",   L"]]>",      L"Jahr",   L"\U0001F600"};
        Random random;
        for (int i = 0; i < 512; ++i) {
            std::wstring text;
            // Between 3 and 62 words per text.
            const uint32_t count = 3 + random.Next(60);
            for (uint32_t w = 0; w < count; ++w) {
                text += words[random.Next(15)];
                // A line break after every twelfth word, a space otherwise.
                text += w % 12 == 11 ? L"\n" : L" ";
            }
            texts.push_back(CDataText(text));
            paths.push_back(AttributeText(L"/home/benutzer/Bilder/Urlaub 2020/" + std::wstring(words[random.Next(15)]) +
                                          L"/IMG_" + std::to_wstring(1000 + i) + L".jpg"));
        }
        // The apostrophes here exercise the &apos; escape.
        for (const wchar_t* font : {L"DejaVu Sans", L"DejaVu Serif", L"Liberation Sans", L"Tessaline 'Script'"})
            fonts.push_back(AttributeText(font));
    }
};

// Receives the document piece by piece; the two writers below implement it.
class Sink
{
public:
    virtual ~Sink() = default;
    // attributes: name, value pairs; the names are plain ASCII.
    virtual void Start(const char* name, const std::vector<std::pair<const char*, const Text*>>& attributes,
                       bool empty) = 0;
    virtual void End(const char* name) = 0;
    virtual void Element(const char* name, const Text& text) = 0;
};

// Writes the document through the XMLWriter: wide texts in, UTF-8 out.
class WriterSink : public Sink
{
public:
    explicit WriterSink(XMLWriter& writer) : m_writer(writer) {}

    void Start(const char* name, const std::vector<std::pair<const char*, const Text*>>& attributes,
               bool empty) override
    {
        // Reused across calls: name, value, name, value, ... ended by a null pointer.
        m_attributes.clear();
        for (const auto& attribute : attributes) {
            m_attributes.push_back(Wide(attribute.first));
            m_attributes.push_back(attribute.second->wide.c_str());
        }
        // The null pointer marks the end of the list for StartElement.
        m_attributes.push_back(nullptr);
        m_writer.StartElement(Wide(name), m_attributes.data(), empty);
    }
    void End(const char* name) override { m_writer.EndElement(Wide(name)); }
    void Element(const char* name, const Text& text) override
    {
        // No attributes for a text-only element.
        m_writer.WriteElement(Wide(name), nullptr, text.wide.c_str());
    }

private:
    // The wide form of the few fixed names, made once.
    const wchar_t* Wide(const char* name)
    {
        // Compares the pointers, not the text: a name given at another address just adds another
        // entry with the same wide form.
        for (const auto& known : m_names)
            if (known.first == name)
                return known.second.c_str();
        // Widens byte by byte, which is only right for ASCII names.
        m_names.emplace_back(name, std::wstring(name, name + std::char_traits<char>::length(name)));
        return m_names.back().second.c_str();
    }

    XMLWriter& m_writer;
    std::vector<const wchar_t*> m_attributes;
    std::vector<std::pair<const char*, std::wstring>> m_names;
};

// Writes the ready UTF-8 bytes of each piece with stdio's buffered output.
class PlainSink : public Sink
{
public:
    // The declaration is written at once; the byte comparison needs the XMLWriter to begin with
    // the same line.
    explicit PlainSink(FILE* file) : m_file(file) { Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

    void Start(const char* name, const std::vector<std::pair<const char*, const Text*>>& attributes,
               bool empty) override
    {
        Put("<");
        Put(name);
        for (const auto& attribute : attributes) {
            Put(" ");
            Put(attribute.first);
            Put("=\"");
            Put(attribute.second->bytes);
            Put("\"");
        }
        // An empty element ends its line; an open one does not, so its first child follows
        // directly.
        Put(empty ? "/>\n" : ">");
    }
    void End(const char* name) override
    {
        Put("</");
        Put(name);
        Put(">\n");
    }
    void Element(const char* name, const Text& text) override
    {
        Put("<");
        Put(name);
        Put(">");
        Put(text.bytes);
        // The closing tag comes from End, so it also ends the line.
        End(name);
    }

private:
    // The unlocked calls skip stdio's per-call locking; only this thread uses the file.
    void Put(const char* text) { fputs_unlocked(text, m_file); }
    void Put(const std::string& bytes) { fwrite_unlocked(bytes.data(), 1, bytes.size(), m_file); }

    FILE* m_file;
};

// Drives a sink through one whole document: a Book of pages, each with a Background and one to six
// elements, each element either an empty Image or a Text with a Content child; half a chance each.
void Generate(const Pools& pools, Sink& sink, int pages)
{
    Random random;
    // For example, number(101) yields an opacity of 0 to 100 and number(360) an angle of 0 to 359.
    auto number = [&](uint32_t below) { return &pools.numbers[random.Next(below)]; };
    const Text version = AttributeText(L"2"), creator = AttributeText(L"Lorvanta-Designer 2.12.3.0");
    sink.Start("Book", {{"version", &version}, {"creator", &creator}}, false);
    for (int page = 0; page < pages; ++page) {
        // The index cycles with the page number rather than the random stream, so above 4096 pages
        // the indices repeat.
        sink.Start("Page", {{"index", &pools.numbers[page % 4096]}, {"kind", number(6)},
                            {"width", number(4096)}, {"height", number(4096)}},
                   false);
        sink.Start("Background", {{"path", &pools.paths[random.Next(512)]}, {"opacity", number(101)}}, true);
        const uint32_t elements = 1 + random.Next(6);
        for (uint32_t e = 0; e < elements; ++e) {
            if (random.Next(2)) {
                sink.Start("Image", {{"x", number(4096)}, {"y", number(4096)}, {"w", number(4096)},
                                     {"h", number(4096)}, {"angle", number(360)},
                                     {"path", &pools.paths[random.Next(512)]}, {"opacity", number(101)}},
                           true);
                continue;
            }
            sink.Start("Text", {{"x", number(4096)}, {"y", number(4096)}, {"w", number(4096)},
                                {"h", number(4096)}, {"font", &pools.fonts[random.Next(4)]},
                                {"size", number(72)}},
                       false);
            sink.Element("Content", pools.texts[random.Next(512)]);
            sink.End("Text");
        }
        sink.End("Page");
    }
    sink.End("Book");
}

class CountingDelegate : public ParserDelegate
{
public:
    size_t elements = 0, attributes = 0, characters = 0;

    int StartElement(int state, const wxString& name, const wxArrayString& list, ParserDelegate** sub) override
    {
        ++elements;
        // The list holds names and values one after the other, so half its length is the attribute
        // count.
        attributes += list.GetCount() / 2;
        return 1;
    }
    void Characters(int state, const wxString& text) override { characters += text.length(); }
};

// The whole file in memory; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[1 << 16];
        size_t count;
        while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            bytes.append(chunk, count);
        std::fclose(file);
    }
    return bytes;
}

bool WriteWithWriter(const Pools& pools, const std::string& path, int pages)
{
    wxFileOutputStream stream(wxString::FromUTF8(path));
    if (!stream.IsOk())
        return false;
    XMLWriter writer(&stream);
    WriterSink sink(writer);
    Generate(pools, sink, pages);
    // Flushes what the writer still buffers before the stream is closed; the result is whether the
    // close succeeded.
    writer.Flush();
    return stream.Close();
}

bool WriteWithStdio(const Pools& pools, const std::string& path, int pages)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Full buffering in 64 KiB blocks.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    PlainSink sink(file);
    Generate(pools, sink, pages);
    return std::fclose(file) == 0;
}

// The writer against stdio on the same pieces; both files must agree.
bool CompareWriting(const Pools& pools, TempDir& folder, int pairs)
{
    const std::string written = folder.Path("writer.xml").utf8_string();
    const std::string plain = folder.Path("plain.xml").utf8_string();
    const int pages = kWriterMB * kPagesPerMB;
    const bench::Paired result = bench::RunPairedTimed(
        pairs, [&] { return WriteWithWriter(pools, written, pages); },
        [&] { return WriteWithStdio(pools, plain, pages); });
    // Reads both files of about 50 MB into memory for the byte comparison.
    const bool same = FileBytes(written) == FileBytes(plain);
    std::remove(written.c_str());
    std::remove(plain.c_str());
    if (!same) {
        std::printf("The two writers wrote different bytes.\n");
        bench::Verdict("XML writing 50 MB (same bytes)", 1e9, 1.1);
        return false;
    }
    return bench::Report("XML writing " + std::to_string(kWriterMB) + " MB", "buffered stdio", result, 1.1);
}

// The reader against xmlwf on a document of about mb megabytes.
bool CompareReading(const Pools& pools, TempDir& folder, int mb, int pairs)
{
    const std::string path = folder.Path("read.xml").utf8_string();
    // The document to read is made by the XMLWriter with 1000 pages per megabyte, so 10 gives
    // about 10 MB.
    if (!WriteWithWriter(pools, path, mb * kPagesPerMB)) {
        std::printf("Cannot write %s\n", path.c_str());
        return false;
    }
    CountingDelegate counts;
    std::string xmlwfOutput;
    const bench::Paired result = bench::RunPairedTimed(
        pairs,
        [&] {
            // Reset each run, so the counts printed below come from the last run rather than a sum
            // over all runs.
            counts = CountingDelegate();
            StatefulParser parser(&counts);
            wxFileInputStream stream(wxString::FromUTF8(path));
            return parser.Parse(stream);
        },
        [&] {
            xmlwfOutput.clear();
            // xmlwf prints nothing for a well-formed file, so success needs both exit status 0 and
            // empty output.
            return RunTool({"xmlwf", path}, {}, &xmlwfOutput) == 0 && xmlwfOutput.empty();
        });
    // The real size is taken before the file is removed, since pages are only about a kilobyte
    // each.
    const double megabytes = std::filesystem::file_size(path) / 1e6;
    std::remove(path.c_str());
    std::printf("Document of %.1f MB: %zu elements, %zu attributes, %zu characters of text\n", megabytes,
                counts.elements, counts.attributes, counts.characters);
    return bench::Report("XML reading " + std::to_string(mb) + " MB", "xmlwf", result, 1.5);
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    // At least one pair; 5 when none is given.
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1, 10, 50, 200};
    TempDir folder;
    const Pools pools;
    bool met = true;
    for (int mb : sizes)
        met = CompareReading(pools, folder, mb, pairs) && met;
    // Writing is always measured at 50 MB, whatever sizes were given for reading.
    met = CompareWriting(pools, folder, pairs) && met;
    return met ? 0 : 1;
}
