// The first page of the flipchart wizard in the default and "KVR" styles:
// the flipchart layouts as kinds, the covers of every flipchart layout as
// sizes (all of them, whichever kind is chosen) and the priced quantities.
// The page sits inside the host's frame, without headline or margins; it
// starts with the last kind chosen.
#pragma once

#include "wizard/setup/QuantitySetupPage.h"

class NewFlipchartDialog : public QuantitySetupPage
{
public:
    // request belongs to the wizard and outlives the page. Queues a click on
    // every kind, so that once the host runs its event loop the last kind
    // is chosen with every size shown.
    NewFlipchartDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host);

protected:
    bool IsSizeOf(const CustomButton& kind, const CustomButton& size) const override;
    // The chosen kind's layout, whatever the size; the size's cover.
    const PageLayout* LayoutOf(const CustomButton* size) const override;
    const Cover* CoverOf(const CustomButton* size) const override;
    // Two pages.
    unsigned PricedPageCount(const PageLayout& layout) const override;
};
