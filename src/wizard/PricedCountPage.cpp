/*
 * Builds a skinned page with a single-choice list and refills it on every OnEnter from the current
 * price list through the subclass's Offer. Each entry keeps its count in its client data, which
 * GetChosenCount reads back. A changed selection goes on through OnChosen. OnPress and OnRelease,
 * in that order, catch a click on the entry already selected, which the list does not report.
 */
#include "wizard/PricedCountPage.h"

#include "book/ApplicationShell.h"
#include "controls/BitmapPanel.h"
#include "wizard/RequestCatalogue.h"
#include "wizard/SkinnedPage.h"
#include "workmodes/NewProductRequest.h"

#include <wx/listbox.h>

#include <cstdint>

namespace {
const wxSize kListSize(750, 141);
constexpr int kListId = 6000;

// The count is stored as the pointer's value itself, so nothing is allocated or freed. For
// example, 24 pages become the pointer value 24, and GetChosenCount casts it back.
void* AsClientData(unsigned count)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(count));
}
}

PricedCountPage::PricedCountPage(const GuiStyle* style, MainDialog* host, NewProductRequest& request,
                                 const char* heading)
    : MainDialogPlugin(style, host), m_request(request)
{
    wxWindow* background = SkinnedPage::Build(style, this, heading, wxID_BACKWARD);
    m_list = new wxListBox(background, kListId, SkinnedPage::kChoicePosition, kListSize, 0, nullptr, wxLB_SINGLE);
    Bind(wxEVT_LISTBOX, &PricedCountPage::OnChosen, this, kListId);
    m_list->Bind(wxEVT_LEFT_DOWN, &PricedCountPage::OnPress, this);
    m_list->Bind(wxEVT_LEFT_UP, &PricedCountPage::OnRelease, this);
}

// The catalogue is asked first: a request it cannot answer needs no price
// list, so none is offered for download.
void PricedCountPage::OnEnter()
{
    // The list is cleared before any lookup, so a visit that returns early leaves it empty instead
    // of showing the last visit's entries.
    m_list->Clear();
    const PageLayout* layout = RequestCatalogue::FindLayout(m_request);
    const Cover* cover = RequestCatalogue::FindCover(m_request);
    ApplicationShell* shell = ApplicationShell::Get();
    const PriceModel* prices = layout && cover && shell ? shell->EnsureCurrentPrices() : nullptr;
    if (!prices)
        return;
    const std::vector<PricedCount> offered = Offer(*prices, *layout, *cover);
    for (const PricedCount& entry : offered)
        m_list->Append(entry.label, AsClientData(entry.count));
    // A selection set from code sends no wxEVT_LISTBOX, so the preselection does not go on by
    // itself.
    if (!offered.empty())
        m_list->SetSelection(Preselection(offered));
}

int PricedCountPage::Preselection(const std::vector<PricedCount>&) const
{
    return 0;
}

bool PricedCountPage::GetChosenCount(unsigned& count) const
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND)
        return false;
    count = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(m_list->GetClientData(selection)));
    return true;
}

void PricedCountPage::OnChosen(wxCommandEvent&)
{
    Proceed(1);
}

// The list reports a selection only when it changes, so a click on the
// entry already selected is recognised from the mouse.
void PricedCountPage::OnPress(wxMouseEvent& event)
{
    // Skipped so that the list still handles the press and moves its selection; the hit test below
    // runs before that.
    event.Skip();
    const int row = m_list->HitTest(event.GetPosition());
    m_pressedOnSelection = row != wxNOT_FOUND && row == m_list->GetSelection();
}

void PricedCountPage::OnRelease(wxMouseEvent& event)
{
    event.Skip();
    const bool again = m_pressedOnSelection && m_list->HitTest(event.GetPosition()) == m_list->GetSelection();
    m_pressedOnSelection = false;
    // A press on another entry changes the selection and goes on through OnChosen, leaving the
    // flag false here, so one click never goes on twice. CallAfter lets the list finish the mouse
    // event before the page changes.
    if (again)
        CallAfter([this] { Proceed(1); });
}
