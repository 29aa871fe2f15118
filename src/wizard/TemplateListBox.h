// The scrolled grid of design templates on the default style's template
// page: seven cells a row, each a picture button (selected means chosen)
// above the template's name and a "Vorschau..." button that opens the
// template's web page. The first cell stands for no template. Cells are made
// on demand and kept for reuse; clearing only hides them.
#pragma once

#include <wx/scrolwin.h>

#include <vector>

class CustomButton2;
class GuiStyle;
class InfoPanel;
class LargeCustomButton;
class TemplateObject;
class wxBitmap;
class wxFlexGridSizer;

class TemplateListBox : public wxScrolledWindow
{
public:
    // Ids of cell i's controls: 7000 + 5 i plus these.
    enum CellPart : int { kText = 0, kPreview = 1, kNoPreview = 2, kPicture = 3 };
    static constexpr int kFirstCellId = 7000;
    static constexpr int kCellIdStep = 5;

    // noTemplateLabel and noTemplateBitmap (a skin bitmap name) make the
    // cell for no template; with showPageCounts a book's cell names its
    // page count. Takes the parent's font and colours.
    TemplateListBox(const wxString& noTemplateLabel, const wxString& noTemplateBitmap, bool showPageCounts,
                    const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    // Hides every cell in use; none is in use afterwards.
    void Clear();
    // Fills the next cell with the object, or with the cell for no template
    // for null, shows it and lays the grid out again.
    void AddTemplate(TemplateObject* object);
    // The object of the first selected cell in use; null for the cell for no
    // template or when none is selected.
    TemplateObject* GetSelection() const;

    size_t GetCellCount() const { return m_used; }
    static int CellId(size_t cell, CellPart part) { return kFirstCellId + kCellIdStep * static_cast<int>(cell) + part; }
    // A preview larger than 100 x 100 pixels scaled down to fit, keeping
    // its proportions; a smaller one as it is.
    static wxBitmap FitPreview(const wxBitmap& preview);

private:
    struct Cell
    {
        wxWindow* panel;
        LargeCustomButton* picture;
        InfoPanel* text;
        CustomButton2* preview;
        wxWindow* noPreview;
    };

    void CreateCell();
    void FillCell(size_t cell, TemplateObject* object);
    wxBitmap PictureOf(const TemplateObject* object) const;
    wxString TextOf(const TemplateObject* object, bool& hasPreviewLink) const;
    void OnButton(wxCommandEvent& event);
    void SelectPicture(int id);
    void OpenPreviewLink(size_t cell);

    wxString m_noTemplateLabel;
    wxString m_noTemplateBitmap;
    bool m_showPageCounts;
    const GuiStyle* m_style;
    wxFlexGridSizer* m_grid;
    std::vector<Cell> m_cells;
    size_t m_used = 0;
};
