// Where the words a spell checker rejected lie in a text: (begin, end)
// character indices, end just after the word's last character, in text
// order. The list owns its items.
#pragma once

#include <wx/defs.h>
#include <wx/list.h>

struct WordBoundary
{
    wxInt64 begin;
    wxInt64 end;
};

WX_DECLARE_LIST(WordBoundary, WordBoundaryListBase);

class WordBoundaryList : public WordBoundaryListBase
{
public:
    WordBoundaryList() { DeleteContents(true); }
    WordBoundaryList(const WordBoundaryList&) = delete;
    WordBoundaryList& operator=(const WordBoundaryList&) = delete;
};
