// The StatefulParser's stack of (state, delegate) pairs, one per open element
// plus the root entry; the top is the last entry. The delegates are not
// owned. A vector, so that an element costs no allocation once the stack has
// reached the document's depth.
#pragma once

#include <vector>

class ParserDelegate;

struct ParserStackEntry {
    int state;
    ParserDelegate* delegate;
};

using ParserStack = std::vector<ParserStackEntry>;
