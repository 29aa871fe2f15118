/*
 * Shows templates as a scrolling grid of seven columns. Each cell holds a picture button, a name
 * panel, and either a "Vorschau..." button or an empty panel of the same size. Cells are made once
 * and reused: Clear hides the shown ones, and AddTemplate fills the next hidden cell or creates a
 * new one, so cells 0 to m_used − 1 are the shown ones. Clicks on every cell button reach
 * OnButton, which reads the cell and the kind of button from the id.
 */
#include "wizard/TemplateListBox.h"

#include "book/ApplicationShell.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplatePackage.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/InfoPanel.h"
#include "controls/LargeCustomButton.h"
#include "dialogs/PageMessages.h"
#include "render/DCContext.h"
#include "render/MemoryDC.h"

#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace {
constexpr int kColumns = 7;
constexpr int kRowGap = 12;
constexpr int kColumnGap = 4;
constexpr int kScrollStep = 10;
constexpr int kPictureSide = 100;
constexpr int kTextMargin = 4;
constexpr int kTextLines = 3;
// A name with a word wider than the cell is written smaller, step by step
// and down to this share of the list's font, so that the word shows whole.
constexpr float kSmallestText = 0.7f;
constexpr float kTextStep = 0.9f;

// Underscores in package and book names become blanks.
wxString WithBlanks(wxString name)
{
    name.Replace("_", " ");
    return name;
}

// The list's font, or a smaller one in which every word of text fits the cell.
wxFont FontFittingWords(InfoPanel& cell, const wxString& text, const wxFont& font)
{
    MemoryDC dc;
    DCContext context(&dc);
    const wxSize room(kPictureSide - 2 * kTextMargin, 0);
    wxFont fitted = font;
    // The room is 92 pixels wide (100 less two margins of 4), and the scales tried are 0.9, 0.81
    // and 0.729. The next scale, 0.656, is below the floor, so a word still too wide at 0.729
    // keeps that size. Only widths are compared.
    for (float scale = kTextStep; cell.GetTextBlock().GetExtent(text, context, fitted, room).x > room.x &&
                                  scale >= kSmallestText;
         scale *= kTextStep)
        fitted = font.Scaled(scale);
    return fitted;
}

TemplateManager* Templates()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetTemplateManager() : nullptr;
}
}

TemplateListBox::TemplateListBox(const wxString& noTemplateLabel, const wxString& noTemplateBitmap,
                                 bool showPageCounts, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                 const wxPoint& position, const wxSize& size)
    : wxScrolledWindow(parent, id, position, size, wxHSCROLL | wxVSCROLL, "panel"),
      m_noTemplateLabel(noTemplateLabel), m_noTemplateBitmap(noTemplateBitmap), m_showPageCounts(showPageCounts),
      m_style(style)
{
    // The font and colours are taken from the parent so that the cells match the page around them.
    SetFont(parent->GetFont());
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    SetScrollRate(kScrollStep, kScrollStep);
    // Seven columns, with 12 pixels between rows and 4 between columns.
    m_grid = new wxFlexGridSizer(kColumns, kRowGap, kColumnGap);
    SetSizer(m_grid);
    // Bound without an id, so it receives the button events of every cell.
    Bind(wxEVT_BUTTON, &TemplateListBox::OnButton, this);
}

void TemplateListBox::Clear()
{
    for (size_t i = 0; i < m_used; ++i)
        m_cells[i].panel->Hide();
    m_used = 0;
    FitInside();
}

void TemplateListBox::AddTemplate(TemplateObject* object)
{
    if (m_used == m_cells.size())
        CreateCell();
    FillCell(m_used, object);
    m_cells[m_used].panel->Show();
    ++m_used;
    // Layout places the newly shown cell, and FitInside sets the scrolled area to the grid's new
    // size so that the scrollbars reach it.
    Layout();
    FitInside();
}

TemplateObject* TemplateListBox::GetSelection() const
{
    // Answers the first selected cell among the shown ones. It is null also when the selected cell
    // is a no-template cell, whose client data is null.
    for (size_t i = 0; i < m_used; ++i)
        if (m_cells[i].picture->IsSelected())
            return static_cast<TemplateObject*>(m_cells[i].picture->GetClientData());
    return nullptr;
}

wxBitmap TemplateListBox::FitPreview(const wxBitmap& preview)
{
    if (!preview.IsOk() || (preview.GetWidth() <= kPictureSide && preview.GetHeight() <= kPictureSide))
        return preview;
    // For example, a 300 x 150 preview gives the scale min(0.333, 0.667) = 0.333 and a size of 100
    // x 50; a preview within 100 x 100 is returned unchanged, never enlarged.
    const double scale = std::min(static_cast<double>(kPictureSide) / preview.GetWidth(),
                                  static_cast<double>(kPictureSide) / preview.GetHeight());
    // Each side is rounded and kept at least 1 pixel, so a very thin preview keeps both sides.
    const int width = std::max(1, static_cast<int>(preview.GetWidth() * scale + 0.5));
    const int height = std::max(1, static_cast<int>(preview.GetHeight() * scale + 0.5));
    return wxBitmap(preview.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_NORMAL));
}

void TemplateListBox::CreateCell()
{
    const size_t index = m_cells.size();
    Cell cell{};
    cell.panel = new CustomPanel(m_style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, "CustomPanel");
    cell.picture = new LargeCustomButton(m_style, cell.panel, CellId(index, kPicture), wxString(), wxNullBitmap,
                                         wxNullBitmap);
    cell.picture->SetContentSize(kPictureSide, kPictureSide);
    cell.text = new InfoPanel(m_style, cell.panel, CellId(index, kText), wxDefaultPosition, wxDefaultSize,
                              "InfoPanel");
    cell.text->m_margin = kTextMargin;
    cell.text->m_minLineCount = kTextLines;
    // Equal minimum and maximum widths of 100 fix the text to the picture's width, the width
    // FontFittingWords measures against.
    cell.text->SetMinSize(wxSize(kPictureSide, -1));
    cell.text->SetMaxSize(wxSize(kPictureSide, -1));
    cell.preview = new CustomButton2(m_style, cell.panel, CellId(index, kPreview), "Vorschau...");
    // Stands in for the preview button in cells without a link and has its size, so that every
    // cell keeps the same height.
    cell.noPreview = new wxPanel(cell.panel, CellId(index, kNoPreview), wxDefaultPosition,
                                 cell.preview->GetMinSize());
    cell.noPreview->SetMinSize(cell.preview->GetMinSize());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(cell.picture, 0, wxALIGN_CENTRE_HORIZONTAL);
    column->Add(cell.text, 0, wxALIGN_CENTRE_HORIZONTAL);
    column->Add(cell.preview, 0, wxALIGN_CENTRE_HORIZONTAL);
    column->Add(cell.noPreview, 0, wxALIGN_CENTRE_HORIZONTAL);
    cell.panel->SetSizer(column);
    m_grid->Add(cell.panel);
    m_cells.push_back(cell);
}

void TemplateListBox::FillCell(size_t index, TemplateObject* object)
{
    const Cell& cell = m_cells[index];
    const wxBitmap picture = PictureOf(object);
    cell.picture->SetBitmaps(picture, picture);
    cell.picture->SetClientData(object);
    // Every fill sets the flag, so a reused cell drops an old selection and the first cell is
    // selected after each refill.
    cell.picture->SetSelected(index == 0);
    bool hasPreviewLink = false;
    const wxString text = TextOf(object, hasPreviewLink);
    cell.text->SetText(text);
    cell.text->SetFont(FontFittingWords(*cell.text, text, GetFont()));
    cell.preview->Show(hasPreviewLink);
    cell.noPreview->Show(!hasPreviewLink);
    cell.panel->Layout();
    cell.panel->Refresh();
}

// A template's preview, or "template-none" when it has none that loads; the
// constructor's skin bitmap for the cell for no template.
wxBitmap TemplateListBox::PictureOf(const TemplateObject* object) const
{
    if (!object)
        return *ResourceRegistry::GetBitmap(m_noTemplateBitmap);
    TemplateManager* manager = Templates();
    const wxBitmap* preview = manager ? manager->PreviewBitmap(*object) : nullptr;
    return FitPreview(preview && preview->IsOk() ? *preview : *ResourceRegistry::GetBitmap("template-none"));
}

wxString TemplateListBox::TextOf(const TemplateObject* object, bool& hasPreviewLink) const
{
    hasPreviewLink = false;
    if (!object)
        return m_showPageCounts ? m_noTemplateLabel + "\n" : m_noTemplateLabel;
    if (const auto* book = dynamic_cast<const TemplateBook*>(object)) {
        hasPreviewLink = true;
        if (m_showPageCounts)
            return wxString::Format("%s\n(bis zu %llu Seiten)", book->GetDisplayName(),
                                    static_cast<unsigned long long>(book->GetPageCount()));
        return WithBlanks(book->GetDisplayName());
    }
    // Objects other than books show their package's name and no preview link; an object with no
    // package shows an empty name.
    const TemplatePackage* package = object->GetPackage();
    return package ? WithBlanks(package->GetDisplayName()) : wxString();
}

void TemplateListBox::OnButton(wxCommandEvent& event)
{
    const int offset = event.GetId() - kFirstCellId;
    // Ids before the first cell, or in cells at or past m_used, are skipped on to other handlers.
    // Otherwise, offset / kCellIdStep is the cell's index.
    if (offset < 0 || static_cast<size_t>(offset / kCellIdStep) >= m_used) {
        event.Skip();
        return;
    }
    // The remainder picks the button within the cell; ids of any other kind do nothing.
    switch (offset % kCellIdStep) {
    case kPicture:
        SelectPicture(event.GetId());
        break;
    case kPreview:
        OpenPreviewLink(static_cast<size_t>(offset / kCellIdStep));
        break;
    default:
        break;
    }
}

void TemplateListBox::SelectPicture(int id)
{
    // Only the clicked picture ends selected; every other shown cell is cleared.
    for (size_t i = 0; i < m_used; ++i)
        m_cells[i].picture->SetSelected(m_cells[i].picture->GetId() == id);
}

void TemplateListBox::OpenPreviewLink(size_t index)
{
    const auto* book =
        dynamic_cast<TemplateBook*>(static_cast<TemplateObject*>(m_cells[index].picture->GetClientData()));
    if (!book)
        return;
    // Only books have a link. An empty detail address brings an information message, and a browser
    // that fails to start brings a warning.
    if (book->GetDetailURL().empty())
        PageMessages::Inform(this, wxString::FromUTF8("Für diese Vorlage ist leider keine Vorschau verfügbar."));
    else if (!wxLaunchDefaultBrowser(book->GetDetailURL()))
        PageMessages::Warn(this, "Browser konnte nicht gestartet werden.");
}
