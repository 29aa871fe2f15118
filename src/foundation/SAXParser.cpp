/*
 * Drives expat over a toolkit input stream. Parse hands expat one read of up to 64 KB at a time in
 * expat's own buffer. The static callbacks in SAXCallbacks reach this object through expat's user
 * data. They decode names with the shared SAXStrings table and texts into one reused string, then
 * call the virtual operations. An operation that throws sets m_aborted and stops expat, and Fail
 * then reports that message instead of expat's line and column.
 */
#include "foundation/SAXParser.h"

#include "foundation/SAXAttributes.h"
#include "foundation/SAXStrings.h"

#include <wx/stream.h>

#include <expat.h>

#include <exception>

namespace {
// expat's own buffer; each read fills at most half of it.
constexpr int kInitialBufferSize = 128 * 1024;
constexpr int kReadSize = 64 * 1024;
const wchar_t kUnknownError[] = L"Unbekannter Fehler beim Lesen der XML-Daten.";
const wchar_t kReadError[] = L"Die XML-Daten konnten nicht vollständig gelesen werden.";
const wchar_t kNoMemory[] = L"Nicht genügend Speicher zum Lesen der XML-Daten.";
}

// Turns expat's callbacks into the parser's virtual operations. An exception
// must not cross expat's C frames: it stops the parse instead.
class SAXCallbacks
{
public:
    static void Install(XML_Parser parser)
    {
        // The expanding variant keeps internal entity references expanded into character data
        // instead of passing them to OnDefault.
        XML_SetDefaultHandlerExpand(parser, &Default);
        XML_SetCdataSectionHandler(parser, &StartCData, &EndCData);
        XML_SetElementHandler(parser, &StartElement, &EndElement);
        XML_SetCharacterDataHandler(parser, &Characters);
        XML_SetProcessingInstructionHandler(parser, &ProcessingInstruction);
        XML_SetCommentHandler(parser, &Comment);
    }

private:
    template <class Call>
    static void Guard(void* data, Call call)
    {
        // The user data is the parser itself, set in the constructor.
        SAXParser* self = static_cast<SAXParser*>(data);
        // After a failure expat may still finish the current token: nothing
        // of it reaches the parser.
        if (self->m_aborted)
            return;
        try {
            call(*self);
        } catch (const std::exception& error) {
            Abort(*self, wxString::FromUTF8(error.what()));
        } catch (...) {
            Abort(*self, kUnknownError);
        }
    }

    static void Abort(SAXParser& self, const wxString& message)
    {
        self.m_aborted = true;
        self.m_abortMessage = message.empty() ? kUnknownError : message;
        // Stopping without resuming makes the running XML_ParseBuffer return an error, which sends
        // Parse to Fail with the stored message.
        XML_StopParser(self.m_parser, XML_FALSE);
    }

    static void StartCData(void* data)
    {
        Guard(data, [](SAXParser& self) { self.OnStartCData(); });
    }

    static void EndCData(void* data)
    {
        Guard(data, [](SAXParser& self) { self.OnEndCData(); });
    }

    static void Default(void* data, const XML_Char* text, int length)
    {
        Guard(data, [&](SAXParser& self) { self.OnDefault(self.Text(text, length)); });
    }

    static void StartElement(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        Guard(data, [&](SAXParser& self) {
            // Reset comes first so that the attributes the operation sees belong to this tag.
            self.m_attributes->Reset(attributes);
            self.OnStartElement(self.m_strings->Name(name, self.m_name), *self.m_attributes);
        });
    }

    static void EndElement(void* data, const XML_Char* name)
    {
        Guard(data, [&](SAXParser& self) { self.OnEndElement(self.m_strings->Name(name, self.m_name)); });
    }

    static void Characters(void* data, const XML_Char* text, int length)
    {
        Guard(data, [&](SAXParser& self) {
            // Asked before decoding, so text a reader drops is never converted.
            if (self.WantsCharacters())
                self.OnCharacters(self.Text(text, length));
        });
    }

    static void ProcessingInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        Guard(data, [&](SAXParser& self) {
            self.OnProcessingInstruction(self.m_strings->Name(target, self.m_name), self.Text(text));
        });
    }

    static void Comment(void* data, const XML_Char* text)
    {
        Guard(data, [&](SAXParser& self) { self.OnComment(self.Text(text)); });
    }
};

SAXParser::SAXParser()
    : m_parser(XML_ParserCreate(nullptr)), m_strings(std::make_unique<SAXStrings>()),
      m_attributes(std::make_unique<SAXAttributes>(*m_strings))
{
    // Without an expat parser no callbacks are installed, and Parse then reports the memory
    // message.
    if (!m_parser)
        return;
    XML_SetUserData(m_parser, this);
    SAXCallbacks::Install(m_parser);
}

SAXParser::~SAXParser()
{
    if (m_parser)
        XML_ParserFree(m_parser);
}

bool SAXParser::Parse(wxInputStream& stream)
{
    m_errorMessage.clear();
    if (!m_parser) {
        m_errorMessage = kNoMemory;
        return false;
    }
    // The first buffer is twice the read size. Later calls ask for room for one more read, and
    // null means expat could not allocate it.
    void* buffer = XML_GetBuffer(m_parser, kInitialBufferSize);
    while (buffer && stream.IsOk()) {
        stream.Read(buffer, kReadSize);
        const size_t count = stream.LastRead();
        // Zero bytes means either the end or a read error; which one is checked after the loop.
        if (count == 0)
            break;
        if (XML_ParseBuffer(m_parser, static_cast<int>(count), XML_FALSE) != XML_STATUS_OK)
            return Fail();
        buffer = XML_GetBuffer(m_parser, kReadSize);
    }
    if (!buffer) {
        m_errorMessage = kNoMemory;
        return false;
    }
    if (stream.GetLastError() == wxSTREAM_READ_ERROR) {
        m_errorMessage = kReadError;
        return false;
    }
    // The closing call with no bytes tells expat the document has ended, so unclosed elements are
    // reported here.
    if (XML_ParseBuffer(m_parser, 0, XML_TRUE) != XML_STATUS_OK)
        return Fail();
    return true;
}

const wxString& SAXParser::Text(const char* text, int length)
{
    m_strings->Assign(m_text, text, static_cast<size_t>(length));
    return m_text;
}

const wxString& SAXParser::Text(const char* text)
{
    m_strings->Assign(m_text, text);
    return m_text;
}

bool SAXParser::Fail()
{
    if (m_aborted) {
        m_errorMessage = m_abortMessage;
        return false;
    }
    // expat counts lines from 1 but columns from 0, so an error at a line's first character is
    // shown as column 1.
    m_errorMessage = wxString::Format(L"XML-Fehler in Zeile %lu, Spalte %lu: %s",
                                      static_cast<unsigned long>(XML_GetCurrentLineNumber(m_parser)),
                                      static_cast<unsigned long>(XML_GetCurrentColumnNumber(m_parser) + 1),
                                      wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(m_parser))));
    return false;
}
