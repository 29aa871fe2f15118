// One file format's reader: a small state machine that the StatefulParser
// drives element by element. It keeps what it builds and offers its own take
// operation; sub-delegates it hands out stay its own.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class ParserDelegate
{
public:
    virtual ~ParserDelegate() = default;

    // The state for a new element inside an element of the given state; 0
    // skips the element with everything inside it. Storing a delegate into
    // *sub (null on arrival) hands the element's subtree over to it.
    virtual int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                             ParserDelegate** sub);
    // Called with the state StartElement answered for this element.
    virtual void EndElement(int state, const wxString& name) {}
    // Character data inside the element of the given state, in pieces.
    virtual void Characters(int state, const wxString& text) {}
};
