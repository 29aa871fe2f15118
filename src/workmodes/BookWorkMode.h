// The photo book: its page count can change, it pages through any number of
// spreads, its cover and inner spreads are edited whole, and it has a page
// overview.
#pragma once

#include "workmodes/WorkMode.h"

class BookWorkMode : public WorkMode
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

protected:
    bool HasUnlimitedNavigator() const override { return true; }

    wxDECLARE_CLASS(BookWorkMode);
};
