// The picker of design-template backgrounds: one folder row per package of
// the application's template manager that has backgrounds, and inside a
// package its backgrounds shown by their preview pictures (missing previews
// are offered for download first). Rows drag as a BookDataObject of kind 6
// whose text is the background file's path; names that would lead outside
// the templates folder give no row.
#pragma once

#include "controls/pickers/ImageSelectBox.h"

class Book;
class TemplateManager;
class TemplatePackage;

class TemplateObjectSelectBox : public ImageSelectBox
{
public:
    TemplateObjectSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            const wxString& name = wxPanelNameStr);

    // Stores book (not owned, may be null) and fills the current level.
    void SetBook(Book* book);

    // Level 0 is the top level; other levels do nothing.
    void GoUp(int level) override;
    // A package row opens that package.
    void OpenItem(int row) override;
    // A known package with backgrounds, else the top level.
    void SetFolder(const wxString& package) override;
    wxString GetFolder() const override { return m_package; }

    // Fills the choice and the rows of the current level.
    virtual void Refill();

private:
    void ListPackages(TemplateManager& manager);
    void ListBackgrounds(TemplateManager& manager, TemplatePackage& package);

    wxString m_package;
    Book* m_book = nullptr;

    wxDECLARE_CLASS(TemplateObjectSelectBox);
};
