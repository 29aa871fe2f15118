/*
 * Builds the product start page on the skin background: a heading bitmap, a chooser of the product
 * kinds in kProducts order, and three link buttons along the top. Every choice ends the dialog
 * with an end code. A product gives kNewProduct plus its index, a recent file gives kOpenSelected,
 * and a link gives its own id.
 */
#include "wizard/ProductSelectDialog.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/BitmapPanel.h"
#include "controls/CustomButton4.h"
#include "controls/GuiStyle.h"
#include "controls/ItemChooser.h"

#include <wx/sizer.h>

namespace {
// The chooser's items: their indexes are the product kinds.
const char* const kProducts[] = {"Lorvanta", "Kalender", "Postkarte", "Grußkarte", "Klappkarte"};

// One link button: its label, its id, and its left edge in pixels.
struct Link
{
    const char* label;
    int id;
    int x;
};
// With kLinkWidth 140, the links cover x 410 to 550, 565 to 705 and 720 to 860, leaving 15 pixels
// between them.
const Link kLinks[] = {
    {"Öffnen", ProductSelectDialog::ID_OPEN_OTHER, 410},
    {"Warenkorb", ProductSelectDialog::ID_SHOPPING_CART, 565},
    {"Beenden", wxID_CANCEL, 720},
};
// A link writes its label at its own top left: it stands inside the page
// (one reaching above it shows no label) and is as high as its label.
constexpr int kLinkTop = 8;
constexpr int kLinkWidth = 140;
constexpr int kLinkFontSize = 12;

BitmapPanel* MakePicture(const GuiStyle* style, wxWindow* parent, const char* bitmap, const wxPoint& position,
                         const wxSize& size)
{
    auto* panel = new BitmapPanel(style, parent, wxID_ANY, position, size, "BitmapPanel");
    panel->SetBitmap(*ResourceRegistry::GetBitmap(bitmap));
    return panel;
}
}

ProductSelectDialog::ProductSelectDialog(const GuiStyle* style, MainDialog* host) : EntryDialog(style, host)
{
    BitmapPanel* background = MakePicture(style, this, "dialog-bg1", wxDefaultPosition, wxDefaultSize);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(background, 1, wxEXPAND);
    SetSizer(sizer);
    MakePicture(style, background, "heading-product", wxPoint(0, 250), wxSize(900, 88));

    m_chooser = style->CreateItemChooser(background, ID_PRODUCT_CHOOSER);
    m_chooser->SetPosition(wxPoint(64, 371));
    m_chooser->SetSize(m_chooser->GetMinSize());
    for (const char* product : kProducts)
        m_chooser->AddItem(wxString::FromUTF8(product), nullptr);

    // The font is set before each button is sized, because its height is taken from the minimum
    // size its label needs in that font.
    const wxFont font = GuiStyle::WithPixelSize(GetFont(), kLinkFontSize);
    for (const Link& link : kLinks) {
        auto* button = new CustomButton4(style, background, link.id, wxString::FromUTF8(link.label));
        button->SetFont(font);
        button->SetPosition(wxPoint(link.x, kLinkTop));
        button->SetSize(wxSize(kLinkWidth, button->GetMinSize().y));
    }

    Bind(wxEVT_BUTTON, &ProductSelectDialog::OnProduct, this, ID_PRODUCT_CHOOSER);
    Bind(wxEVT_BUTTON, &ProductSelectDialog::OnEndCode, this, ID_OPEN_OTHER);
    Bind(wxEVT_BUTTON, &ProductSelectDialog::OnEndCode, this, ID_SHOPPING_CART);
}

void ProductSelectDialog::SelectRecentFile(const wxString& path)
{
    // The path is stored before the dialog ends so that GetSelectedFile answers it afterwards.
    m_selectedFile = path;
    EndDialog(kOpenSelected);
}

// A click on an empty slot of the chooser's last page chooses nothing.
void ProductSelectDialog::OnProduct(wxCommandEvent& event)
{
    // The event's int is the clicked slot. For example, "Kalender" at index 1 ends the dialog with
    // kNewProduct + 1.
    if (event.GetInt() >= 0 && static_cast<size_t>(event.GetInt()) < m_chooser->GetCount())
        EndDialog(kNewProduct + event.GetInt());
}

void ProductSelectDialog::OnEndCode(wxCommandEvent& event)
{
    // The button's id becomes the end code, so "Öffnen" ends the dialog with ID_OPEN_OTHER, 6008.
    EndDialog(event.GetId());
}
