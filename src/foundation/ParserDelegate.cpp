/*
 * Default reading: StartElement answers 0, which skips each element with its subtree, and StartTag
 * passes the decoded attribute list on to StartElement.
 */
#include "foundation/ParserDelegate.h"

#include "foundation/SAXAttributes.h"

int ParserDelegate::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                 ParserDelegate** sub)
{
    return 0;
}

int ParserDelegate::StartTag(int state, const wxString& name, const SAXAttributes& attributes, ParserDelegate** sub)
{
    return StartElement(state, name, attributes.GetList(), sub);
}
