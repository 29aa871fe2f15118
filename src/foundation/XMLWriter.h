// Streaming writer of the program's XML files: UTF-8 without indentation, the
// XML declaration once before the first tag, escaped attribute values and
// element text in CDATA sections.
//
// Attribute lists are arrays of wide texts: name, value, name, value, ...,
// ended by a null name; a null array means no attributes.
//
// Bytes are collected in a buffer and handed to the stream whenever the
// outermost element is complete (and in large blocks in between), so a caller
// may close the stream as soon as the root object has written itself.
#pragma once

#include <wx/string.h>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

class wxDateTime;
class wxOutputStream;

class XMLWriter
{
public:
    // An element's or attribute's name as the tag-in-pieces calls take it: a
    // wide text, or one of the program's own ASCII names written as a
    // literal ("posX"), whose bytes go into the output as they stand, its
    // length known without counting. Only printable ASCII other than the
    // blank belongs in such a literal.
    class Name
    {
    public:
        Name(const wchar_t* wide) : m_wide(wide), m_length(wide ? std::wcslen(wide) : 0) {}
        template <size_t N>
        constexpr Name(const char (&ascii)[N]) : m_ascii(ascii), m_length(N - 1)
        {
        }

    private:
        friend class XMLWriter;
        const wchar_t* m_wide = nullptr;
        const char* m_ascii = nullptr;
        size_t m_length = 0;
    };

    explicit XMLWriter(wxOutputStream* stream);
    // Hands any buffered bytes to the stream; closes neither an open CDATA
    // section nor the stream.
    ~XMLWriter();
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;

    // A start tag, or a whole empty element when empty is true.
    void StartElement(const wchar_t* name, const wchar_t** attributes, bool empty);
    // The same tag written in pieces, without an attribute array: OpenTag,
    // the attributes in order, then CloseTag. Numbers go into the output in
    // decimal without passing through a text. The attributes are written
    // inline at every caller, so that a literal name's bytes are copied with
    // their length known: a tag of twenty attributes costs little more than
    // its bytes.
    void OpenTag(Name name);
    [[gnu::always_inline]] void AddAttribute(Name name, const wchar_t* value, size_t length)
    {
        char* out = StartAttribute(name, length * kMaxBytesPerChar[int(Mode::Attribute)]);
        EndAttribute(length == 0 ? out : EncodeWhole(out, value, length, Mode::Attribute));
    }
    [[gnu::always_inline]] void AddAttribute(Name name, const wxString& value) { AddAttribute(name, value.wc_str(), value.length()); }
    // A value that is mostly ASCII letters and digits (a colour's hex
    // digits): those are copied as they stand, anything else is encoded.
    void AddAsciiAttribute(Name name, const char* value, size_t length);
    [[gnu::always_inline]] void AddAttribute(Name name, long long value) { AddNumber(name, value); }
    [[gnu::always_inline]] void AddAttribute(Name name, unsigned long long value) { AddNumber(name, value); }
    [[gnu::always_inline]] void AddAttribute(Name name, int value) { AddAttribute(name, static_cast<long long>(value)); }
    [[gnu::always_inline]] void AddAttribute(Name name, unsigned value) { AddAttribute(name, static_cast<unsigned long long>(value)); }
    void CloseTag(bool empty);
    void EndElement(Name name);
    // Element text inside a CDATA section; consecutive texts share one section.
    void WriteCData(const wchar_t* text);
    // An element with text; an empty or null text gives an empty element.
    void WriteElement(const wchar_t* name, const wchar_t** attributes, const wchar_t* text);
    // As WriteElement, but nothing at all for an empty or null text.
    void WriteOptionalElement(const wchar_t* name, const wchar_t** attributes, const wchar_t* text);
    // An element whose text is written neither escaped nor in CDATA.
    void WriteRawElement(const wchar_t* name, const wxString& text, const wchar_t** attributes = nullptr);
    // An element whose text is character data with &, < and > escaped; an
    // empty text gives a start and an end tag.
    void WritePlainElement(const wchar_t* name, const wxString& text, const wchar_t** attributes = nullptr);
    void WriteLongElement(const wchar_t* name, long value, const wchar_t** attributes = nullptr);
    // Text "%Y-%m-%d" in local time.
    void WriteDateElement(const wchar_t* name, const wxDateTime& value, const wchar_t** attributes = nullptr);
    // Text "%Y-%m-%dT%H:%M:%S" in local time.
    void WriteDateTimeElement(const wchar_t* name, const wxDateTime& value,
                              const wchar_t** attributes = nullptr);
    // Writes text unchanged as UTF-8, up to its first NUL character.
    void Write(const wxString& text);

    // Hands the buffered bytes to the stream now.
    void Flush();

private:
    enum class Mode { Plain, Attribute, CData, Escaped };
    // The most bytes one character can become in each mode: four of UTF-8,
    // the entity "&quot;", the CDATA split "]]><![CDATA[>", the entity
    // "&amp;".
    static constexpr size_t kMaxBytesPerChar[] = {4, 6, 13, 5};

    void CloseCData();
    void WriteDeclaration();
    void WriteTextElement(const wchar_t* name, const wchar_t** attributes, const wxString& text);
    // Appends text as UTF-8 in the given mode, dropping the characters XML
    // does not allow. A text holding a character that has no UTF-8 form is
    // left out whole.
    void Append(const wchar_t* text, size_t length, Mode mode);
    void Append(const wchar_t* text, Mode mode);
    // Encodes text at out, where there is room for its worst case, and
    // answers the end; null, with nothing counted, when a character has no
    // UTF-8 form.
    char* Encode(char* out, const wchar_t* text, size_t length, Mode mode);
    // Encode, leaving the text out whole (answering out) when it fails.
    char* EncodeWhole(char* out, const wchar_t* text, size_t length, Mode mode);
    // Per attribute a blank, "=" and two quotes.
    static constexpr size_t kAttributeBytes = 4;
    // A 64-bit number in decimal, with its sign.
    static constexpr size_t kMaxDigits = 21;

    // The most bytes the name can become.
    static size_t NameRoom(const Name& name)
    {
        return name.m_ascii ? name.m_length : name.m_length * kMaxBytesPerChar[int(Mode::Plain)];
    }
    // An element's or attribute's name: ASCII literals and wide names of
    // printable ASCII copied as they stand, any other through EncodeWhole in
    // plain mode.
    [[gnu::always_inline]] char* EncodeName(char* out, const Name& name)
    {
        // The name's parts go by value, so that a literal name stays a
        // constant here.
        if (!name.m_ascii)
            return EncodeWideName(out, name.m_wide, name.m_length);
        std::memcpy(out, name.m_ascii, name.m_length);
        return out + name.m_length;
    }
    char* EncodeWideName(char* out, const wchar_t* wide, size_t length);
    // A blank and name=" of an attribute inside the open tag, with room for
    // valueRoom more bytes after it.
    [[gnu::always_inline]] char* StartAttribute(const Name& name, size_t valueRoom)
    {
        char* out = Reserve(kAttributeBytes + NameRoom(name) + valueRoom);
        *out++ = ' ';
        out = EncodeName(out, name);
        out[0] = '=';
        out[1] = '"';
        return out + 2;
    }
    void EndAttribute(char* out)
    {
        *out++ = '"';
        m_used = out - m_buffer.get();
    }
    template <class Number>
    [[gnu::always_inline]] void AddNumber(const Name& name, Number value)
    {
        char* out = StartAttribute(name, kMaxDigits);
        // Most numbers of a book's boxes are a single digit (no angle, no
        // border, no crop).
        if (static_cast<unsigned long long>(value) < 10) {
            *out = static_cast<char>('0' + value);
            EndAttribute(out + 1);
            return;
        }
        if (value < 0) {
            EndAttribute(std::to_chars(out, out + kMaxDigits, value).ptr);
            return;
        }
        EndAttribute(PutDecimal(out, static_cast<unsigned long long>(value)));
    }
    // A number of two or more digits in decimal at out; the places and sizes
    // of boxes, up to four digits, without the general conversion.
    static char* PutDecimal(char* out, unsigned long long value);
    void AppendAscii(const char* text);
    // Room for n more bytes at the end of the buffer; asked for several
    // times per tag, so the common case stays inline.
    char* Reserve(size_t n)
    {
        if (m_capacity - m_used < n)
            Grow(n);
        return m_buffer.get() + m_used;
    }
    // A larger buffer, with room for n more bytes, holding the bytes so far.
    void Grow(size_t n);
    // Flushes when the outermost element is complete or the buffer is large.
    void FlushIfDue();

    wxOutputStream* m_stream;
    bool m_declarationWritten = false;
    bool m_cdataOpen = false;
    // Open elements; the buffer goes to the stream when this returns to 0.
    int m_depth = 0;
    // How many "]" the open CDATA section ends with (at most 2), so that a
    // following ">" never completes a "]]>" inside the section.
    int m_cdataBrackets = 0;
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity = 0;
    size_t m_used = 0;
};
