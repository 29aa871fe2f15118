// The wrapped lines of a text, owning its lines (DeleteContents on), with
// the spacing added between two lines (negative below 100 % line height).
#pragma once

#include "render/TextLine.h"

#include <wx/gdicmn.h>
#include <wx/list.h>

WX_DECLARE_LIST(TextLine, TextLineList);

class LineList : public TextLineList
{
public:
    LineList() { DeleteContents(true); }

    int GetSpacing() const { return m_spacing; }
    void SetSpacing(int spacing) { m_spacing = spacing; }

    // The widest line and the total height: each line's height, with the
    // spacing in front of every line after the first. (0, 0) when empty.
    wxSize GetExtent() const;
    // The same, stopping after the first line at which the height exceeds limit.
    wxSize GetExtentWithin(int limit) const;

private:
    wxSize Extent(const int* limit) const;

    int m_spacing = 0;
};
