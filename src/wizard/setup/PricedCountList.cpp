/*
 * Reuses one fixed set of count buttons. Each offer hides them all, then relabels and shows the
 * first ones in the order PricedCounts returns. Each count is stored in the button's client
 * pointer as an integer, which CountOf reads back.
 */
#include "wizard/setup/PricedCountList.h"

#include "wizard/PricedCounts.h"
#include "wizard/setup/SetupPageParts.h"

#include <wx/utils.h>

PricedCountList::PricedCountList(const GuiStyle* style, wxWindow* parent) : ChoiceColumn(style, parent)
{
    // All kCapacity buttons exist before any offer, so Fill only relabels buttons and never
    // creates them.
    for (std::size_t i = 0; i < kCapacity; ++i)
        AddButton(wxString(), wxString(), nullptr, false);
}

void PricedCountList::OfferPageCounts(const PageLayout* layout, const Cover* cover)
{
    HideAll();
    // Prices are requested only when both a layout and a cover exist, so an incomplete choice
    // never triggers a price download.
    const PriceModel* prices = layout && cover ? SetupPageParts::CurrentPrices() : nullptr;
    if (prices)
        Fill(PricedCounts::PageCounts(*prices, *layout, *cover, kCapacity));
    Refit();
}

void PricedCountList::OfferCopyCounts(const PageLayout* layout, const Cover* cover, unsigned pageCount)
{
    HideAll();
    const PriceModel* prices = layout && cover ? SetupPageParts::CurrentPrices() : nullptr;
    if (prices)
        Fill(PricedCounts::CopyCounts(*prices, *layout, *cover, pageCount, kCapacity));
    Refit();
}

unsigned PricedCountList::GetSelectedCount() const
{
    return CountOf(GetSelected());
}

unsigned PricedCountList::CountOf(const CustomButton* button)
{
    // The count is the pointer's integer value, as Fill stores it. A null button gives 0, which
    // OnLeave takes as no quantity chosen.
    return button ? static_cast<unsigned>(reinterpret_cast<wxUIntPtr>(button->GetClientData())) : 0u;
}

void PricedCountList::Fill(const std::vector<PricedCount>& counts)
{
    auto button = GetButtons().begin();
    for (const PricedCount& count : counts) {
        // Counts beyond the 30th button are dropped.
        if (button == GetButtons().end())
            break;
        (*button)->SetLabel(count.label);
        (*button)->SetClientData(reinterpret_cast<void*>(static_cast<wxUIntPtr>(count.count)));
        (*button)->Show();
        ++button;
    }
}
