#include "foundation/XMLWriter.h"

#include "foundation/StreamUtils.h"
#include "foundation/XMLExportable.h"

#include <wx/datetime.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The buffer goes to the stream once it holds this much.
constexpr size_t kFlushSize = 1 << 16;
// The buffer's first size; below the allocator's threshold for a mapping of
// its own.
constexpr size_t kInitialCapacity = kFlushSize + (1 << 12);
// Characters encoded between two checks of the buffer's room.
constexpr size_t kBlock = 1 << 14;
// "<", "/>" and a line feed.
constexpr size_t kTagBytes = 4;

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const char kCDataStart[] = "<![CDATA[";
const char kCDataEnd[] = "]]>";
// Ends the open section between "]]" and ">" and opens the next one.
const char kCDataSplit[] = "]]><![CDATA[";

// What becomes of an ASCII character: copied, dropped (controls that XML 1.0
// does not allow) or looked at more closely.
enum CharClass : unsigned char { kCopy, kDrop, kSpecial };

struct AsciiTable {
    CharClass classes[128];

    explicit AsciiTable(const char* specials)
    {
        for (int c = 0; c < 128; ++c)
            classes[c] = c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? kCopy : kDrop;
        for (const char* s = specials; *s; ++s)
            classes[static_cast<unsigned char>(*s)] = kSpecial;
    }
};

const AsciiTable kPlainTable("");
const AsciiTable kAttributeTable("&\"'<>");
const AsciiTable kCDataTable("]>");
const AsciiTable kEscapedTable("&<>");

template <size_t N>
char* Put(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

char* Escape(char* out, char c)
{
    switch (c) {
    case '&': return Put(out, "&amp;");
    case '"': return Put(out, "&quot;");
    case '\'': return Put(out, "&apos;");
    case '<': return Put(out, "&lt;");
    case '>': return Put(out, "&gt;");
    default: *out = c; return out + 1;
    }
}

// The UTF-8 form of a character above ASCII, or null for a code point that
// has none (surrogates, beyond U+10FFFF). U+FFFE and U+FFFF, which XML does
// not allow, give no bytes.
char* EncodeWide(char* out, uint32_t c)
{
    if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
        return out;
    }
    if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF)
            return nullptr;
        if (c >= 0xFFFE)
            return out;
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
        return out;
    }
    if (c > 0x10FFFF)
        return nullptr;
    *out++ = char(0xF0 | (c >> 18));
    *out++ = char(0x80 | ((c >> 12) & 0x3F));
    *out++ = char(0x80 | ((c >> 6) & 0x3F));
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

#if defined(__SSE2__)
// The characters besides controls that each mode does not copy as they
// stand (plain, attribute, CDATA, escaped), as blocks to compare with.
struct SpecialBlocks {
    __m128i blocks[5];
    int count;

    explicit SpecialBlocks(const char* specials) : count(0)
    {
        for (const char* s = specials; *s; ++s)
            blocks[count++] = _mm_set1_epi32(static_cast<unsigned char>(*s));
    }
};

const SpecialBlocks kSpecialBlocks[] = {SpecialBlocks(""), SpecialBlocks("&\"'<>"), SpecialBlocks("]>"),
                                        SpecialBlocks("&<>")};

// Copies the text's leading characters eight at a time while all eight are
// printable ASCII that the mode copies as they stand; the rest of the run
// goes character by character.
const wchar_t* CopyPrintableBlocks(const wchar_t* p, const wchar_t* end, char*& out, int mode)
{
    static_assert(sizeof(wchar_t) == 4, "four-byte characters");
    const SpecialBlocks& specials = kSpecialBlocks[mode];
    const __m128i belowPrintable = _mm_set1_epi32(0x1F);
    const __m128i aboveAscii = _mm_set1_epi32(0x80);
    while (end - p >= 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
        // Signed comparisons: a code beyond 0x7FFFFFFF is negative and fails.
        __m128i fits = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(low, belowPrintable), _mm_cmplt_epi32(low, aboveAscii)),
                                     _mm_and_si128(_mm_cmpgt_epi32(high, belowPrintable), _mm_cmplt_epi32(high, aboveAscii)));
        for (int i = 0; i < specials.count; ++i) {
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi32(low, specials.blocks[i]),
                                                 _mm_cmpeq_epi32(high, specials.blocks[i]));
            fits = _mm_andnot_si128(special, fits);
        }
        if (_mm_movemask_epi8(fits) != 0xFFFF)
            break;
        const __m128i halves = _mm_packs_epi32(low, high);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(halves, halves));
        out += 8;
        p += 8;
    }
    return p;
}
#else
const wchar_t* CopyPrintableBlocks(const wchar_t* p, const wchar_t*, char*&, int)
{
    return p;
}
#endif

const AsciiTable& TableFor(int mode)
{
    static const AsciiTable* const tables[] = {&kPlainTable, &kAttributeTable, &kCDataTable, &kEscapedTable};
    return *tables[mode];
}

size_t Length(const wchar_t* text)
{
    return text ? std::wcslen(text) : 0;
}
}

XMLWriter::XMLWriter(wxOutputStream* stream) : m_stream(stream)
{
}

XMLWriter::~XMLWriter()
{
    Flush();
}

void XMLWriter::StartElement(const wchar_t* name, const wchar_t** attributes, bool empty)
{
    OpenTag(name);
    for (const wchar_t** attribute = attributes; attribute && attribute[0]; attribute += 2)
        AddAttribute(attribute[0], attribute[1], Length(attribute[1]));
    CloseTag(empty);
}

void XMLWriter::OpenTag(Name name)
{
    CloseCData();
    WriteDeclaration();
    char* out = Reserve(1 + NameRoom(name));
    *out++ = '<';
    out = EncodeName(out, name);
    m_used = out - m_buffer.get();
}

void XMLWriter::CloseTag(bool empty)
{
    char* out = Reserve(kTagBytes);
    out = empty ? Put(out, "/>\n") : Put(out, ">");
    m_used = out - m_buffer.get();
    if (!empty)
        ++m_depth;
    FlushIfDue();
}

void XMLWriter::EndElement(Name name)
{
    CloseCData();
    char* out = Reserve(kTagBytes + NameRoom(name));
    out = Put(out, "</");
    out = EncodeName(out, name);
    out = Put(out, ">\n");
    m_used = out - m_buffer.get();
    if (m_depth > 0)
        --m_depth;
    FlushIfDue();
}

void XMLWriter::WriteCData(const wchar_t* text)
{
    if (!m_cdataOpen) {
        AppendAscii(kCDataStart);
        m_cdataOpen = true;
        m_cdataBrackets = 0;
    }
    Append(text, Mode::CData);
    FlushIfDue();
}

void XMLWriter::WriteElement(const wchar_t* name, const wchar_t** attributes, const wchar_t* text)
{
    if (!text || !*text) {
        StartElement(name, attributes, true);
        return;
    }
    StartElement(name, attributes, false);
    WriteCData(text);
    EndElement(name);
}

void XMLWriter::WriteOptionalElement(const wchar_t* name, const wchar_t** attributes, const wchar_t* text)
{
    if (text && *text)
        WriteElement(name, attributes, text);
}

void XMLWriter::WriteRawElement(const wchar_t* name, const wxString& text, const wchar_t** attributes)
{
    WriteTextElement(name, attributes, text);
}

void XMLWriter::WritePlainElement(const wchar_t* name, const wxString& text, const wchar_t** attributes)
{
    StartElement(name, attributes, false);
    Append(text.wc_str(), text.length(), Mode::Escaped);
    EndElement(name);
}

void XMLWriter::WriteLongElement(const wchar_t* name, long value, const wchar_t** attributes)
{
    StartElement(name, attributes, false);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%li", value);
    AppendAscii(digits);
    EndElement(name);
}

void XMLWriter::WriteDateElement(const wchar_t* name, const wxDateTime& value, const wchar_t** attributes)
{
    WriteTextElement(name, attributes, XMLExportable::FormatDate(value));
}

void XMLWriter::WriteDateTimeElement(const wchar_t* name, const wxDateTime& value, const wchar_t** attributes)
{
    WriteTextElement(name, attributes, XMLExportable::FormatDateTime(value));
}

void XMLWriter::Write(const wxString& text)
{
    const wchar_t* chars = text.wc_str();
    const wchar_t* end = chars + text.length();
    Append(chars, std::find(chars, end, L'\0') - chars, Mode::Plain);
    FlushIfDue();
}

void XMLWriter::Flush()
{
    // A file takes what fits and answers how much: a short write is not an
    // error, so the rest is written again until the stream fails.
    if (m_stream && m_used > 0)
        WriteFully(*m_stream, m_buffer.get(), m_used);
    m_used = 0;
}

void XMLWriter::CloseCData()
{
    if (!m_cdataOpen)
        return;
    AppendAscii(kCDataEnd);
    m_cdataOpen = false;
}

void XMLWriter::WriteDeclaration()
{
    if (m_declarationWritten)
        return;
    AppendAscii(kDeclaration);
    m_declarationWritten = true;
}

void XMLWriter::WriteTextElement(const wchar_t* name, const wchar_t** attributes, const wxString& text)
{
    StartElement(name, attributes, false);
    Write(text);
    EndElement(name);
}

void XMLWriter::Append(const wchar_t* text, Mode mode)
{
    if (text)
        Append(text, std::wcslen(text), mode);
}

void XMLWriter::Append(const wchar_t* text, size_t length, Mode mode)
{
    // A long text goes in blocks, so that the buffer never needs room for
    // the worst case of all of it.
    const size_t start = m_used;
    const int startBrackets = m_cdataBrackets;
    for (size_t done = 0; done < length;) {
        const size_t block = std::min(length - done, kBlock);
        char* out = Encode(Reserve(block * kMaxBytesPerChar[int(mode)]), text + done, block, mode);
        if (!out) {
            // No UTF-8 form: this text is left out, nothing else.
            m_used = start;
            m_cdataBrackets = startBrackets;
            return;
        }
        m_used = out - m_buffer.get();
        done += block;
    }
}

char* XMLWriter::EncodeWhole(char* out, const wchar_t* text, size_t length, Mode mode)
{
    const int startBrackets = m_cdataBrackets;
    char* const end = Encode(out, text, length, mode);
    if (end)
        return end;
    m_cdataBrackets = startBrackets;
    return out;
}

char* XMLWriter::PutDecimal(char* out, unsigned long long value)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    if (value >= 10000)
        return std::to_chars(out, out + kMaxDigits, value).ptr;
    const unsigned number = static_cast<unsigned>(value);
    if (number < 100) {
        std::memcpy(out, kPairs + 2 * number, 2);
        return out + 2;
    }
    if (number < 1000) {
        *out = static_cast<char>('0' + number / 100);
        std::memcpy(out + 1, kPairs + 2 * (number % 100), 2);
        return out + 3;
    }
    std::memcpy(out, kPairs + 2 * (number / 100), 2);
    std::memcpy(out + 2, kPairs + 2 * (number % 100), 2);
    return out + 4;
}

void XMLWriter::AddAsciiAttribute(Name name, const char* value, size_t length)
{
    char* out = StartAttribute(name, length * kMaxBytesPerChar[int(Mode::Attribute)]);
    for (size_t i = 0; i < length; ++i) {
        const char c = value[i];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            *out++ = c;
            continue;
        }
        const wchar_t wide = static_cast<unsigned char>(c);
        out = EncodeWhole(out, &wide, 1, Mode::Attribute);
    }
    EndAttribute(out);
}

char* XMLWriter::EncodeWideName(char* out, const wchar_t* wide, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = wide[i];
        // Blank, controls and everything beyond ASCII: the general way.
        if (c <= 0x20 || c >= 0x7F)
            return EncodeWhole(out, wide, length, Mode::Plain);
        out[i] = char(c);
    }
    return out + length;
}

char* XMLWriter::Encode(char* out, const wchar_t* text, size_t length, Mode mode)
{
    const CharClass* const classes = TableFor(static_cast<int>(mode)).classes;
    int brackets = m_cdataBrackets;
    const wchar_t* const end = text + length;
    for (const wchar_t* p = text; p < end;) {
        // The run of characters that stand for themselves, copied in bulk.
        const wchar_t* const run = p;
        p = CopyPrintableBlocks(p, end, out, static_cast<int>(mode));
        while (p < end && static_cast<uint32_t>(*p) < 0x80 && classes[*p] == kCopy)
            *out++ = char(*p++);
        if (p != run) {
            brackets = 0;
            if (p == end)
                break;
        }
        const uint32_t c = static_cast<uint32_t>(*p++);
        if (c >= 0x80) {
            char* const next = EncodeWide(out, c);
            if (!next)
                return nullptr;
            // A dropped character writes nothing, so the brackets before it
            // still count.
            if (next != out)
                brackets = 0;
            out = next;
            continue;
        }
        if (classes[c] == kDrop)
            continue;
        if (mode == Mode::Attribute || mode == Mode::Escaped) {
            out = Escape(out, char(c));
            continue;
        }
        // Inside CDATA: "]]>" would end the section, so the section is split
        // between "]]" and ">".
        if (c == '>' && brackets >= 2)
            out = Put(out, kCDataSplit);
        *out++ = char(c);
        brackets = c == ']' ? std::min(brackets + 1, 2) : 0;
    }
    m_cdataBrackets = brackets;
    return out;
}

void XMLWriter::AppendAscii(const char* text)
{
    const size_t length = std::strlen(text);
    std::memcpy(Reserve(length), text, length);
    m_used += length;
}

void XMLWriter::Grow(size_t n)
{
    // At first room for a whole flush and a tag beyond it: a large file then
    // never copies what it has buffered.
    const size_t capacity = std::max(m_used + n, std::max(2 * m_capacity, kInitialCapacity));
    // Left uninitialised: only the bytes before m_used are ever read.
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (m_used > 0)
        std::memcpy(grown.get(), m_buffer.get(), m_used);
    m_buffer = std::move(grown);
    m_capacity = capacity;
}

void XMLWriter::FlushIfDue()
{
    if (m_depth == 0 || m_used >= kFlushSize)
        Flush();
}
