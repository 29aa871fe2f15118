/*
 * Fills the SkinnedChooserPage with the covers of the layout RequestCatalogue finds for the
 * request. Each item carries its Cover pointer as data, and OnLeave reads that pointer back.
 */
#include "wizard/CoverSelectDialog.h"

#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "controls/ItemChooser.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/RequestCatalogue.h"

CoverSelectDialog::CoverSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : SkinnedChooserPage(style, host, request, "heading-cover", wxID_BACKWARD)
{
}

void CoverSelectDialog::OnEnter()
{
    ItemChooser* chooser = GetChooser();
    // Cleared on each entry so that items from an earlier entry do not stay beside the new ones.
    chooser->Clear();
    if (const PageLayout* layout = RequestCatalogue::FindLayout(GetRequest())) {
        const CoverMap& covers = layout->GetCovers();
        for (const wxString& name : covers.GetKeys())
            chooser->AddItem(covers.Get(name)->GetDisplayName(), covers.Get(name));
    }
    chooser->Refresh();
}

bool CoverSelectDialog::OnLeave()
{
    const auto* cover = static_cast<const Cover*>(GetChosenData());
    if (!cover)
        return false;
    GetRequest().SetCover(cover->GetName());
    return true;
}
