#include "foundation/StatefulParser.h"

#include "foundation/ParserDelegate.h"

StatefulParser::StatefulParser(ParserDelegate* root)
{
    Push(0, root);
}

StatefulParser::~StatefulParser() = default;

void StatefulParser::OnStartElement(const wxString& name, const SAXAttributes& attributes)
{
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    const ParserStackEntry top = m_stack.back();
    ParserDelegate* delegate = top.delegate;
    ParserDelegate* sub = nullptr;
    const int state = delegate->StartTag(top.state, name, attributes, &sub);
    if (state == 0) {
        m_skipDepth = 1;
        return;
    }
    Push(state, delegate);
    // A delegate that names itself keeps the element: there is nothing to hand over.
    if (!sub || sub == delegate)
        return;
    ParserDelegate* ignored = nullptr;
    Push(sub->StartTag(0, name, attributes, &ignored), sub);
}

void StatefulParser::OnEndElement(const wxString& name)
{
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    const ParserStackEntry top = m_stack.back();
    top.delegate->EndElement(top.state, name);
    Pop();
    // An element handed over has a second entry, of the delegate that handed
    // it out: that delegate hears the end after the sub-delegate.
    const ParserStackEntry below = m_stack.back();
    if (below.delegate == top.delegate)
        return;
    below.delegate->EndElement(below.state, name);
    Pop();
}

void StatefulParser::OnCharacters(const wxString& text)
{
    if (m_skipDepth > 0)
        return;
    const ParserStackEntry& top = m_stack.back();
    top.delegate->Characters(top.state, text);
}

bool StatefulParser::WantsCharacters() const
{
    if (m_skipDepth > 0)
        return false;
    const ParserStackEntry& top = m_stack.back();
    return top.delegate->TakesCharacters(top.state);
}

void StatefulParser::Push(int state, ParserDelegate* delegate)
{
    m_stack.push_back({state, delegate});
}

void StatefulParser::Pop()
{
    if (m_stack.size() > 1)
        m_stack.pop_back();
}
