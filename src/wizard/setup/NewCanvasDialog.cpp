/*
 * Builds the canvas setup page: a preview panel over the "canvas-bg" picture beside a column with
 * the format box, the frame-thickness box and a price text. Choosing a format fills the frame box
 * with that layout's covers and lays the format's picture over the preview; choosing a frame
 * prices one item and, only when a price exists, remembers the cover name. m_layoutName and
 * m_coverName are the state OnLeave reads, and both must be non-empty before it fills the request
 * and creates the document.
 */
#include "wizard/setup/NewCanvasDialog.h"

#include "catalogue/Cover.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "dialogs/DialogParts.h"
#include "controls/CustomText.h"
#include "controls/OverlayPanel.h"
#include "wizard/RequestCatalogue.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/sizer.h>

#include <algorithm>
#include <memory>

using DialogParts::Utf8;

namespace {
constexpr int kGap = 8;
constexpr int kSpace = 20;
// Where the format's picture stands centred on the preview.
const wxPoint kOverlayCentre(262, 200);
const char* const kChooseFormat = "Bitte wählen Sie ein Format und eine Rahmenstärke aus.";

// The canvas layouts by outer width, then outer height; equal sizes keep the
// file's order.
std::vector<const PageLayout*> FormatsBySize()
{
    std::vector<const PageLayout*> formats = RequestCatalogue::LayoutsOf({ProductType::Canvas});
    const auto key = [](const PageLayout* layout) {
        const wxSize& outer = layout->GetOuterSize();
        // Width weighs 32768 times the height, so while heights stay below 32768 width decides
        // first: 300x400 gives 9830800, 300x200 gives 9830600 and 400x100 gives 13107300, ordering
        // 300x200, 300x400, 400x100.
        return static_cast<long long>(outer.x) * 32768 + outer.y;
    };
    std::stable_sort(formats.begin(), formats.end(),
                     [&key](const PageLayout* a, const PageLayout* b) { return key(a) < key(b); });
    return formats;
}

// The client data of the combo box's chosen entry; null without one.
template <class T>
const T* ChosenData(const wxComboBox* box)
{
    const int chosen = box->GetSelection();
    // wxNOT_FOUND when the box has no chosen entry, as right after Clear.
    return chosen == wxNOT_FOUND ? nullptr : static_cast<const T*>(box->GetClientData(static_cast<unsigned>(chosen)));
}
} // namespace

NewCanvasDialog::NewCanvasDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                                 const wxString& infoText)
    : MainDialogPlugin(style, host), m_request(request)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    CustomPanel* panel = SetupPageParts::AddFramedPanel(this, "1. Wählen Sie das Format", content, 1);
    m_preview = new OverlayPanel(style, panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "OverlayPanel");
    m_preview->SetBitmap(*ResourceRegistry::GetBitmap("canvas-bg"));
    m_preview->m_sizeMode = OverlayPanel::kBitmapSize;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_preview);
    row->AddSpacer(kSpace);
    row->Add(BuildChoices(panel), 1, wxEXPAND);
    panel->SetSizer(row);

    // The format box is filled only after BuildChoices, inside the panel setup above, has created
    // it.
    for (const PageLayout* layout : FormatsBySize())
        m_formats->Append(layout->GetDisplayName(), const_cast<PageLayout*>(layout));

    SetupPageParts::LayOutPage(this, SetupPageParts::MakeHeadline(this, infoText), content);
    Bind(wxEVT_BUTTON, &NewCanvasDialog::OnButton, this);
    Bind(wxEVT_COMBOBOX, &NewCanvasDialog::OnFormatChosen, this, ID_FORMAT);
    Bind(wxEVT_COMBOBOX, &NewCanvasDialog::OnFrameChosen, this, ID_FRAME);
}

wxSizer* NewCanvasDialog::BuildChoices(wxWindow* parent)
{
    m_formats = new CustomComboBox(parent, ID_FORMAT, wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    m_frames = new CustomComboBox(parent, ID_FRAME, wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    m_price = new CustomText(parent, ID_PRICE, " ");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CustomText(parent, wxID_ANY, "Format:"));
    column->AddSpacer(kGap);
    column->Add(m_formats, 0, wxEXPAND);
    column->AddSpacer(kSpace);
    column->Add(new CustomText(parent, wxID_ANY, Utf8("Rahmenstärke:")));
    column->AddSpacer(kGap);
    column->Add(m_frames, 0, wxEXPAND);
    column->AddSpacer(kSpace);
    column->Add(m_price, 0, wxEXPAND);
    column->AddStretchSpacer();
    return column;
}

void NewCanvasDialog::OnButton(wxCommandEvent& event)
{
    SetupPageParts::ProceedOn(this, event.GetId());
}

// The frame thickness chosen for the previous format is forgotten with its
// list, so that no canvas is made at a price that was not shown.
void NewCanvasDialog::OnFormatChosen(wxCommandEvent&)
{
    // Every choice made for the earlier format is dropped first, so a format without a layout
    // leaves nothing behind for OnLeave.
    ShowPrice(" ");
    m_layoutName.clear();
    m_coverName.clear();
    m_frames->Clear();
    const PageLayout* layout = ChosenData<PageLayout>(m_formats);
    if (!layout)
        return;
    m_layoutName = layout->GetName();
    const CoverMap& covers = layout->GetCovers();
    for (const wxString& name : covers.GetKeys()) {
        Cover* cover = covers.Get(name);
        m_frames->Append(cover->GetDisplayName(), cover);
    }
    // The skin bitmap "canvas-<layout name>" is centred at kOverlayCentre on the preview.
    m_preview->SetOverlay(*ResourceRegistry::GetBitmap("canvas-" + layout->GetName()), kOverlayCentre);
}

void NewCanvasDialog::OnFrameChosen(wxCommandEvent&)
{
    // The not-available text is shown first and stays whenever a check below returns early, with
    // the cover name left empty.
    ShowPrice(Utf8("Nicht verfügbar"));
    m_coverName.clear();
    const PageLayout* layout = ChosenData<PageLayout>(m_formats);
    const Cover* cover = ChosenData<Cover>(m_frames);
    const PriceModel* prices = SetupPageParts::CurrentPrices();
    if (!layout || !cover || !prices)
        return;
    // Priced for one item; the ItemPrice is owned here and freed on return.
    const std::unique_ptr<ItemPrice> price(prices->PriceItem(*layout, *cover, 1, 1, nullptr));
    if (!price || !price->HasPrice())
        return;
    ShowPrice(FormatMoney(price->GetPrice()));
    // Only a shown price makes the frame count as chosen.
    m_coverName = cover->GetName();
}

void NewCanvasDialog::ShowPrice(const wxString& text)
{
    m_price->SetLabelText(text);
    // The parent is laid out again since the text's width changes with the price.
    m_price->GetParent()->Layout();
}

wxString NewCanvasDialog::GetVariantName() const
{
    return "Standard";
}

bool NewCanvasDialog::OnLeave()
{
    if (m_layoutName.empty() || m_coverName.empty())
        return SetupPageParts::Refuse(this, Utf8(kChooseFormat));
    m_request.SetPageLayout(m_layoutName);
    m_request.SetLayoutVariant(GetVariantName());
    m_request.SetCover(m_coverName);
    // A canvas has no page count to choose, so 0 is set.
    m_request.SetPageCount(0);
    // A failed creation shows the same choose-format message.
    if (!m_request.CreateDocument())
        return SetupPageParts::Refuse(this, Utf8(kChooseFormat));
    return true;
}
