// The count column of the photo-book, flipchart and card setup pages: 30
// count buttons made in advance, hidden, each showing one priced count of
// the current price list ("%u Seiten (%s)" or "%u Stück (%s)") with the
// count as its client data (0 until first filled). The smallest priced
// counts fill the buttons in ascending order; unpriced counts are left out.
#pragma once

#include "wizard/setup/ChoiceColumn.h"

#include <cstddef>
#include <vector>

class Cover;
class PageLayout;
struct PricedCount;

class PricedCountList : public ChoiceColumn
{
public:
    static constexpr std::size_t kCapacity = 30;

    PricedCountList(const GuiStyle* style, wxWindow* parent);

    // Hides every count, then offers the page counts priced for one copy of
    // the layout with the cover, or the copy counts priced with pageCount
    // pages. The prices come from the application, which may ask the user to
    // download them; without prices, layout or cover the column stays empty.
    void OfferPageCounts(const PageLayout* layout, const Cover* cover);
    void OfferCopyCounts(const PageLayout* layout, const Cover* cover, unsigned pageCount);

    // The count of the first selected button; 0 when none is selected.
    unsigned GetSelectedCount() const;

    // The count a button of the column carries.
    static unsigned CountOf(const CustomButton* button);

private:
    // Fills the first buttons with counts (at most kCapacity) and shows them.
    void Fill(const std::vector<PricedCount>& counts);
};
