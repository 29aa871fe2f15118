// The StatefulParser's stack of (state, delegate) pairs, one per open element
// plus the root entry. The list owns its entries, never the delegates.
#pragma once

#include <wx/list.h>

class ParserDelegate;

struct ParserStackEntry {
    int state;
    ParserDelegate* delegate;
};

WX_DECLARE_LIST(ParserStackEntry, ParserStack);
