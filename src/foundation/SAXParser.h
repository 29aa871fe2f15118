// Event-driven XML parser over expat. Every text expat delivers arrives as a
// wide string through the virtual operations below, which do nothing here;
// a start tag's attributes come as expat has them and are decoded when the
// reader asks (SAXAttributes). External entities are never loaded. The
// strings an operation receives are the parser's own and are reused for the
// next one: keep a copy.
#pragma once

#include <wx/string.h>

#include <memory>

class SAXAttributes;
class SAXStrings;
class wxInputStream;
struct XML_ParserStruct;

class SAXParser
{
public:
    SAXParser();
    virtual ~SAXParser();
    SAXParser(const SAXParser&) = delete;
    SAXParser& operator=(const SAXParser&) = delete;

    virtual void OnStartCData() {}
    virtual void OnEndCData() {}
    // Everything that no other operation receives (the declaration, white
    // space outside the document element, a document type declaration).
    virtual void OnDefault(const wxString& text) {}
    virtual void OnStartElement(const wxString& name, const SAXAttributes& attributes) {}
    virtual void OnEndElement(const wxString& name) {}
    virtual void OnCharacters(const wxString& text) {}
    virtual void OnProcessingInstruction(const wxString& target, const wxString& data) {}
    virtual void OnComment(const wxString& text) {}
    // Whether the character data at this point goes to OnCharacters; a
    // reader that knows it drops it saves its decoding.
    virtual bool WantsCharacters() const { return true; }

    // Reads the stream to its end or to the first error; true when it held
    // one well-formed document. The document's declaration chooses the
    // encoding, UTF-8 when there is none.
    bool Parse(wxInputStream& stream);

    // What went wrong first, with its line and column; empty after success.
    const wxString& GetErrorMessage() const { return m_errorMessage; }

private:
    friend class SAXCallbacks;

    bool Fail();
    // The decoded text, in the reused text string.
    const wxString& Text(const char* text, int length);
    const wxString& Text(const char* text);
    XML_ParserStruct* m_parser;
    std::unique_ptr<SAXStrings> m_strings;
    // Reused for every event: a text, a name that has no ready string, the
    // attributes.
    wxString m_text;
    wxString m_name;
    std::unique_ptr<SAXAttributes> m_attributes;
    wxString m_errorMessage;
    // Set when an operation threw: the parse stops with this message.
    bool m_aborted = false;
    wxString m_abortMessage;
};
