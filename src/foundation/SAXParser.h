// Event-driven XML parser over expat. Every text expat delivers arrives as a
// wide string through the virtual operations below, which do nothing here.
// External entities are never loaded. The strings an operation receives are
// the parser's own and are reused for the next one: keep a copy.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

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
    // attributes: name, value, name, value, ... in document order.
    virtual void OnStartElement(const wxString& name, const wxArrayString& attributes) {}
    virtual void OnEndElement(const wxString& name) {}
    virtual void OnCharacters(const wxString& text) {}
    virtual void OnProcessingInstruction(const wxString& target, const wxString& data) {}
    virtual void OnComment(const wxString& text) {}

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
    // Puts the decoded attribute name at that position of the list.
    void SetAttributeName(size_t position, const char* name);

    XML_ParserStruct* m_parser;
    std::unique_ptr<SAXStrings> m_strings;
    // Reused for every event: a text, a name that has no ready string, the
    // attribute list.
    wxString m_text;
    wxString m_name;
    wxArrayString m_attributes;
    // For each name in the list, the ready name it was copied from; null
    // for one decoded for that tag alone.
    std::vector<const wxString*> m_nameSources;
    wxString m_errorMessage;
    // Set when an operation threw: the parse stops with this message.
    bool m_aborted = false;
    wxString m_abortMessage;
};
