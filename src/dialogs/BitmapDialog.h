// A framed dialog that shows one skin bitmap, centred, above the "Abbrechen"
// and "OK" row, in a client area of 960 x 700.
#pragma once

#include "dialogs/FramedDialog.h"

class BitmapDialog : public FramedDialog
{
public:
    BitmapDialog(const wxString& bitmapName, const GuiStyle* style, wxWindow* parent, const wxString& title);
};
