/*
 * Defines the member functions of the word-boundary list type that the header's macro declares.
 */
#include "platform/WordBoundaryList.h"

#include <wx/listimpl.cpp>
WX_DEFINE_LIST(WordBoundaryListBase);
