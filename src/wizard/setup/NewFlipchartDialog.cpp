/*
 * Builds the flipchart page on the shared three-column quantity page. Each catalogue flipchart
 * layout becomes a kind button that carries its layout. Each cover of each layout becomes a size
 * button that carries its cover. Because sizes are never filtered by kind, the layout is read from
 * the selected kind and only the cover is read from the size.
 */
#include "wizard/setup/NewFlipchartDialog.h"

#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "controls/LargeCustomButton.h"
#include "wizard/RequestCatalogue.h"
#include "wizard/setup/ChoiceColumn.h"
#include "wizard/setup/SetupPageParts.h"

namespace {
// Quantities are priced as a two-page product for every flipchart layout.
constexpr unsigned kPricedPages = 2;
}

NewFlipchartDialog::NewFlipchartDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host)
    : QuantitySetupPage(request, style, host)
{
    for (const PageLayout* layout : RequestCatalogue::LayoutsOf({ProductType::Flipchart})) {
        LargeCustomButton* kind = GetKindList()->AddButton(layout->GetDisplayName(), layout->GetName(),
                                                           const_cast<PageLayout*>(layout), true);
        const CoverMap& covers = layout->GetCovers();
        for (const wxString& name : covers.GetKeys()) {
            Cover* cover = covers.Get(name);
            GetSizeList()->AddButton(cover->GetDisplayName(), name, cover, false);
        }
        // Pending events run in queue order, so the kinds are clicked in catalogue order and the
        // last one stays selected. With no flipchart layouts nothing is queued and no kind is ever
        // chosen.
        wxCommandEvent click(wxEVT_BUTTON, kind->GetId());
        click.SetEventObject(kind);
        GetEventHandler()->AddPendingEvent(click);
    }
    GetKindList()->Refit();
    SetupPageParts::LayOutFramedPage(this, GetColumns());
}

bool NewFlipchartDialog::IsSizeOf(const CustomButton&, const CustomButton&) const
{
    return true;
}

const PageLayout* NewFlipchartDialog::LayoutOf(const CustomButton*) const
{
    // Until a kind is selected this gives null, so the quantity column stays empty.
    const CustomButton* kind = GetKindList()->GetSelected();
    return kind ? static_cast<const PageLayout*>(kind->GetClientData()) : nullptr;
}

const Cover* NewFlipchartDialog::CoverOf(const CustomButton* size) const
{
    return size ? static_cast<const Cover*>(size->GetClientData()) : nullptr;
}

unsigned NewFlipchartDialog::PricedPageCount(const PageLayout&) const
{
    return kPricedPages;
}
