// One file format's reader: a small state machine that the StatefulParser
// drives element by element. It keeps what it builds and offers its own take
// operation; sub-delegates it hands out stay its own.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class SAXAttributes;

class ParserDelegate
{
public:
    virtual ~ParserDelegate() = default;

    // The state for a new element inside an element of the given state; 0
    // skips the element with everything inside it. Storing a delegate into
    // *sub (null on arrival) hands the element's subtree over to it.
    // attributes: name, value, name, value, ... in document order.
    virtual int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                             ParserDelegate** sub);
    // The same with the attributes as the file holds them; a reader that
    // reads them in UTF-8 overrides this one. By default they are decoded
    // and go to StartElement.
    virtual int StartTag(int state, const wxString& name, const SAXAttributes& attributes, ParserDelegate** sub);
    // Called with the state StartElement answered for this element.
    virtual void EndElement(int state, const wxString& name) {}
    // Character data inside the element of the given state, in pieces.
    virtual void Characters(int state, const wxString& text) {}
    // Whether the element of the given state wants its character data; a
    // reader that drops it answers false and saves its decoding.
    virtual bool TakesCharacters(int state) const { return true; }
};
