#include "foundation/ParserDelegate.h"

int ParserDelegate::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                 ParserDelegate** sub)
{
    return 0;
}
