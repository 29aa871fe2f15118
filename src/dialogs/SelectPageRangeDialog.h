// Asks to which pages a background colour goes: this page, this spread,
// all pages without a background picture, or all pages with their
// background pictures removed.
#pragma once

#include "dialogs/FramedDialog.h"

class SelectPageRangeDialog : public FramedDialog
{
public:
    // facing: the page belongs to a spread of two pages.
    SelectPageRangeDialog(bool facing, const GuiStyle* style, wxWindow* parent, const wxString& title);

    // 0 this page, 1 this spread, 2 all pages without a background picture,
    // 3 all pages with their background pictures removed.
    int GetRange() const;
};
