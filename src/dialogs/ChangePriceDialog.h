// Lets the user choose a new page count for a book: one row per page count
// the price list offers for one copy of the book's layout and cover, each
// with what one copy would cost, and the book's option to print page
// numbers. The dialog changes nothing; its caller applies the answer after
// OK.
#pragma once

#include <wx/dialog.h>

class Book;
class GuiStyle;
class PriceModel;
class wxCheckBox;
class wxListBox;

class ChangePriceDialog : public wxDialog
{
public:
    // book and prices are not owned and must outlive the dialog.
    ChangePriceDialog(const Book& book, const PriceModel& prices, const GuiStyle* style, wxWindow* parent,
                      const wxString& title);

    // The page count of the chosen row; 0 when no row is chosen.
    unsigned GetPageCount() const;
    bool IsPrintPageNumbers() const;

private:
    // The row text of a page count: "24 Seiten (EUR 29,95)".
    wxString RowText(unsigned pageCount) const;
    void FillList();
    void LayOut(const GuiStyle* style);

    const Book& m_book;
    const PriceModel& m_prices;
    wxListBox* m_list;
    wxCheckBox* m_pageNumbers;
};
