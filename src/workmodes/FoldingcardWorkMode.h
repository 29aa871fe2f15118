// The folding card: outside and inside spreads; with a vertical cover the
// outside is edited page by page and its back is drawn upside down.
#pragma once

#include "workmodes/WorkMode.h"

class FoldingcardWorkMode : public WorkMode
{
public:
    bool CanChangePageCount() const override;
    bool HasCopyCountChoice() const override;
    wxString GetSaveLabel() const override;
    wxString GetOrderLabel() const override;
    wxString GetNewLabel() const override;
    wxString GetCountText(unsigned count) const override;
    wxString GetInfoText(const Book& book) const override;
    wxString GetDescription(const Book& book) const override;
    ViewRecipe::Ptr PlanPreviewView(BookDocument& document) const override;
    ViewRecipe::Ptr PlanEditView(BookDocument& document) const override;
    ViewRecipe::Ptr PlanOverviewView(BookDocument& document) const override;
    int GetNavigatorLayout(const Book& book) const override;
    Book* RunNewProductWizard(wxWindow* parent) override;
    bool CheckBeforeOrder(Book& book, wxWindow* page) const override;

    wxDECLARE_CLASS(FoldingcardWorkMode);
};
