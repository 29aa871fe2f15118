// Asks which page of a spread an operation means: the back cover, the spine
// or the front cover of a cover spread, else the left or the right page.
#pragma once

#include "dialogs/FramedDialog.h"

class SelectPageDialog : public FramedDialog
{
public:
    SelectPageDialog(bool cover, const GuiStyle* style, wxWindow* parent, const wxString& title);

    // 0 the back cover or left page, 1 the front cover or right page, 2 the
    // spine.
    int GetSelection() const;
};
