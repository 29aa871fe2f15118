// The base of the two "Tessaline" count pages: a list of the counts the
// current price list offers for the request's page layout and cover, each
// with its price; choosing an entry goes on at once. Every visit fills the
// list anew; a click on the entry selected already (the one preselected)
// goes on as well. A layout or cover the catalogue lacks, or no current price
// list, leaves the list empty, and nothing empty is ever left forwards.
#pragma once

#include "dialogs/MainDialogPlugin.h"
#include "wizard/PricedCounts.h"

#include <vector>

class Cover;
class NewProductRequest;
class PageLayout;
class PriceModel;
class wxListBox;

class PricedCountPage : public MainDialogPlugin
{
public:
    void OnEnter() override;

    wxListBox* GetList() const { return m_list; }

protected:
    PricedCountPage(const GuiStyle* style, MainDialog* host, NewProductRequest& request, const char* heading);

    NewProductRequest& GetRequest() const { return m_request; }
    // The count of the selected entry; false when none is selected.
    bool GetChosenCount(unsigned& count) const;

private:
    // The counts to list, priced and labelled.
    virtual std::vector<PricedCount> Offer(const PriceModel& prices, const PageLayout& layout,
                                           const Cover& cover) const = 0;
    // The entry selected after filling; the first by default.
    virtual int Preselection(const std::vector<PricedCount>& offered) const;

    void OnChosen(wxCommandEvent& event);
    void OnPress(wxMouseEvent& event);
    void OnRelease(wxMouseEvent& event);

    NewProductRequest& m_request;
    wxListBox* m_list;
    // The press went down on the entry selected already.
    bool m_pressedOnSelection = false;
};
