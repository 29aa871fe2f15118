// The layout picker of the main window: the content layouts of the product
// grouped in categories (their group names). The top level lists the
// categories, or, for a product without any, every layout. Rows drag as a
// BookDataObject of kind 3 whose text is the content layout's name.
#pragma once

#include "controls/pickers/ImageSelectBox.h"
#include "controls/pickers/PreviewList.h"

#include <wx/arrstr.h>

class Book;

class GroupedLayoutSelectBox : public ImageSelectBox
{
public:
    GroupedLayoutSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           const wxString& name = wxPanelNameStr);
    ~GroupedLayoutSelectBox() override;

    // Makes the previews of book (none for null) and goes to the top level.
    void SetBook(Book* book);
    // Stores mask and lists the layouts whose range allows it.
    void SetRangeFilter(int mask);
    int GetRangeFilter() const { return m_mask; }

    // Level 0 is the top level; other levels do nothing.
    void GoUp(int level) override;
    // A category row opens that category.
    void OpenItem(int row) override;
    // Empty or a known category; other names are ignored.
    void SetFolder(const wxString& category) override;
    wxString GetFolder() const override { return m_category; }

    const wxArrayString& GetCategories() const { return m_categories; }

    // Fills the choice and the rows of the current level.
    virtual void Refill();

private:
    void AddLayoutRows(const wxString& group);

    wxString m_category;
    wxArrayString m_categories;
    PreviewList m_previews;
    Book* m_book = nullptr;
    int m_mask = 0;

    wxDECLARE_CLASS(GroupedLayoutSelectBox);
};
