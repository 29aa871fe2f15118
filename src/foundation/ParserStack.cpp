/*
 * Expands the toolkit's list-implementation macro for the name ParserStack, declared in its
 * header.
 */
#include "foundation/ParserStack.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(ParserStack);
