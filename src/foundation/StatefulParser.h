// XML reader that drives a stack of delegates: each element goes to the
// delegate on top with that delegate's state for the enclosing element; a
// delegate may skip a subtree (state 0) or hand it over to a sub-delegate.
#pragma once

#include "foundation/ParserStack.h"
#include "foundation/SAXParser.h"

class StatefulParser : public SAXParser
{
public:
    // The root delegate receives the document element with state 0; it is
    // not owned.
    explicit StatefulParser(ParserDelegate* root);
    ~StatefulParser() override;

    void OnStartElement(const wxString& name, const SAXAttributes& attributes) override;
    void OnEndElement(const wxString& name) override;
    void OnCharacters(const wxString& text) override;
    bool WantsCharacters() const override;

private:
    void Push(int state, ParserDelegate* delegate);
    // Removes the top entry; the root entry always stays.
    void Pop();

    ParserStack m_stack;
    // Open elements inside a skipped element, the skipped one included.
    int m_skipDepth = 0;
};
