#include "foundation/XMLWriter.h"

#include "foundation/XMLExportable.h"

#include <wx/datetime.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {
// The buffer goes to the stream once it holds this much.
constexpr size_t kFlushSize = 1 << 16;
// Characters encoded between two checks of the buffer's room.
constexpr size_t kBlock = 1024;
// The most bytes one character can become: the CDATA split "]]><![CDATA[>".
constexpr size_t kMaxBytesPerChar = 13;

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

char* CopyAscii(char* out, const char* text)
{
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

char* Escape(char* out, char c)
{
    switch (c) {
    case '&': return CopyAscii(out, "&amp;");
    case '"': return CopyAscii(out, "&quot;");
    case '\'': return CopyAscii(out, "&apos;");
    case '<': return CopyAscii(out, "&lt;");
    case '>': return CopyAscii(out, "&gt;");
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

const AsciiTable& TableFor(int mode)
{
    static const AsciiTable* const tables[] = {&kPlainTable, &kAttributeTable, &kCDataTable};
    return *tables[mode];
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
    CloseCData();
    WriteDeclaration();
    AppendAscii("<");
    Append(name, Mode::Plain);
    for (const wchar_t** attribute = attributes; attribute && attribute[0]; attribute += 2) {
        AppendAscii(" ");
        Append(attribute[0], Mode::Plain);
        AppendAscii("=\"");
        Append(attribute[1], Mode::Attribute);
        AppendAscii("\"");
    }
    if (!empty) {
        AppendAscii(">");
        ++m_depth;
        FlushIfDue();
        return;
    }
    AppendAscii("/>\n");
    FlushIfDue();
}

void XMLWriter::EndElement(const wchar_t* name)
{
    CloseCData();
    AppendAscii("</");
    Append(name, Mode::Plain);
    AppendAscii(">\n");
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
    if (m_stream && m_used > 0)
        m_stream->Write(m_buffer.data(), m_used);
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
    const size_t start = m_used;
    const int startBrackets = m_cdataBrackets;
    const AsciiTable& table = TableFor(static_cast<int>(mode));
    size_t i = 0;
    while (i < length) {
        const size_t end = i + std::min(length - i, kBlock);
        char* out = Reserve((end - i) * kMaxBytesPerChar);
        for (; i < end; ++i) {
            const uint32_t c = static_cast<uint32_t>(text[i]);
            if (c >= 0x80) {
                char* const next = EncodeWide(out, c);
                if (!next) {
                    // No UTF-8 form: this text is left out, nothing else.
                    m_used = start;
                    m_cdataBrackets = startBrackets;
                    return;
                }
                // A dropped character writes nothing, so the brackets before
                // it still count.
                if (next != out)
                    m_cdataBrackets = 0;
                out = next;
                continue;
            }
            const CharClass charClass = table.classes[c];
            if (charClass == kDrop)
                continue;
            if (charClass == kCopy) {
                *out++ = char(c);
                m_cdataBrackets = 0;
                continue;
            }
            if (mode == Mode::Attribute) {
                out = Escape(out, char(c));
                continue;
            }
            // Inside CDATA: "]]>" would end the section, so the section is
            // split between "]]" and ">".
            if (c == '>' && m_cdataBrackets >= 2)
                out = CopyAscii(out, kCDataSplit);
            *out++ = char(c);
            m_cdataBrackets = c == ']' ? std::min(m_cdataBrackets + 1, 2) : 0;
        }
        m_used = out - m_buffer.data();
    }
}

void XMLWriter::AppendAscii(const char* text)
{
    m_used = CopyAscii(Reserve(std::strlen(text)), text) - m_buffer.data();
}

char* XMLWriter::Reserve(size_t n)
{
    if (m_buffer.size() - m_used < n)
        m_buffer.resize(std::max(m_used + n, std::max<size_t>(2 * m_buffer.size(), 4096)));
    return m_buffer.data() + m_used;
}

void XMLWriter::FlushIfDue()
{
    if (m_depth == 0 || m_used >= kFlushSize)
        Flush();
}
