// The greeting card: front and back shown together in the preview, both cover
// pages edited one at a time.
#pragma once

#include "workmodes/WorkMode.h"

class GreetingcardWorkMode : public WorkMode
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

    wxDECLARE_CLASS(GreetingcardWorkMode);
};
