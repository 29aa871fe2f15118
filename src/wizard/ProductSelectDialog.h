// The start page of the "Tessaline" style: a background picture with a
// chooser of the product kinds (photo book, calendar and the three cards)
// and links to open a file, go to the shopping cart or quit.
#pragma once

#include "wizard/EntryDialog.h"

class ItemChooser;

class ProductSelectDialog : public EntryDialog
{
public:
    enum Ids : int {
        ID_PRODUCT_CHOOSER = 6000,
        ID_OPEN_OTHER = 6008,
        ID_SHOPPING_CART = 6010,
    };

    ProductSelectDialog(const GuiStyle* style, MainDialog* host);

    void SelectRecentFile(const wxString& path) override;
    wxString GetSelectedFile() const override { return m_selectedFile; }

    ItemChooser* GetChooser() const { return m_chooser; }

private:
    void OnProduct(wxCommandEvent& event);
    void OnEndCode(wxCommandEvent& event);

    ItemChooser* m_chooser = nullptr;
    wxString m_selectedFile;
};
