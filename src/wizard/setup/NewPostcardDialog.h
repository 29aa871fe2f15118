// The first page of the postcard, greeting-card and folding-card wizards in
// the default and "KVR" styles: the three card kinds, the card layouts of the
// chosen kind as sizes (a kind with one size chooses it at once) with a
// notice of higher postage for small cards, and the priced quantities.
#pragma once

#include "wizard/setup/QuantitySetupPage.h"

class wxStaticText;

class NewPostcardDialog : public QuantitySetupPage
{
public:
    // request belongs to the wizard and outlives the page; infoText stands
    // above the columns.
    NewPostcardDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host,
                      const wxString& infoText);

    wxStaticText* GetPostageNotice() const { return m_postageNotice; }

protected:
    bool IsSizeOf(const CustomButton& kind, const CustomButton& size) const override;
    // The size's layout and that layout's first cover.
    const PageLayout* LayoutOf(const CustomButton* size) const override;
    const Cover* CoverOf(const CustomButton* size) const override;
    // By the layout's product type: four pages for a folding card, else two.
    unsigned PricedPageCount(const PageLayout& layout) const override;
    // Hides the notice; a kind with one size chooses it.
    void KindChosen() override;
    // The notice shows for cards smaller than 1748 in both page sides,
    // whether the size was clicked or chosen with its kind.
    void SizeChosen(const CustomButton& size) override;

private:
    wxStaticText* m_postageNotice;
};
