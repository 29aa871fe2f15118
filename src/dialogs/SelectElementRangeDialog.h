// Asks to which boxes, and over which pages, a box's frame colour and width
// are carried over: boxes of its own kind or of both kinds, on this page or
// spread or on all pages.
#pragma once

#include "dialogs/FramedDialog.h"

class SelectElementRangeDialog : public FramedDialog
{
public:
    // facing: the page belongs to a spread of two pages; imageBox: the box
    // is a picture box, else a text box.
    SelectElementRangeDialog(bool facing, bool imageBox, const GuiStyle* style, wxWindow* parent,
                             const wxString& title);

    // The frame goes to boxes of both kinds.
    bool IncludesOtherBoxKind() const;
    // 0 this page, 1 this spread, 2 all pages.
    int GetRange() const;

private:
    bool m_facing;
};
