// The base of the start pages: a page of the main window's start dialog that
// ends its host with a code telling the main window what to do next (6000 + k
// a new product of kind k, 6008 open another file, 6010 the shopping cart,
// 6011 open the selected file, 0 quit).
#pragma once

#include "dialogs/MainDialogPlugin.h"

class EntryDialog : public MainDialogPlugin
{
public:
    // The end codes the main window acts on.
    enum EndCode : int {
        kNewProduct = 6000,
        kLastNewProduct = 6006,
        kOpenOther = 6008,
        kShoppingCart = 6010,
        kOpenSelected = 6011,
    };

    EntryDialog(const GuiStyle* style, MainDialog* host) : MainDialogPlugin(style, host) {}

    // Keeps path as the selected file and ends the host with kOpenSelected;
    // a file handed over by the desktop while the page is shown.
    virtual void SelectRecentFile(const wxString& path) = 0;
    // The file kOpenSelected asks to open.
    virtual wxString GetSelectedFile() const = 0;
};
