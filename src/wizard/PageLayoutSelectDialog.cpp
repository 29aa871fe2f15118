#include "wizard/PageLayoutSelectDialog.h"

#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "controls/ItemChooser.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/RequestCatalogue.h"

PageLayoutSelectDialog::PageLayoutSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : SkinnedChooserPage(style, host, request, "heading-layout", wxID_CANCEL)
{
    const PageLayoutMap* layouts = RequestCatalogue::Layouts();
    if (!layouts)
        return;
    for (const wxString& name : layouts->GetKeys()) {
        PageLayout* layout = layouts->Get(name);
        if (layout && layout->GetProductType() == request.GetProductKind())
            GetChooser()->AddItem(layout->GetDisplayName(), layout);
    }
}

bool PageLayoutSelectDialog::OnLeave()
{
    const auto* layout = static_cast<const PageLayout*>(GetChosenData());
    if (!layout)
        return false;
    GetRequest().SetPageLayout(layout->GetName());
    return true;
}
