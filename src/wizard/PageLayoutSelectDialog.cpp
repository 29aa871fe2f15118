/*
 * Fills the chooser once, at construction, with the layouts of the request's product kind. On
 * leaving it stores the chosen layout's name in the request.
 */
#include "wizard/PageLayoutSelectDialog.h"

#include "catalogue/PageLayout.h"
#include "controls/ItemChooser.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/RequestCatalogue.h"

PageLayoutSelectDialog::PageLayoutSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : SkinnedChooserPage(style, host, request, "heading-layout", wxID_CANCEL)
{
    // The chooser only carries the layout; the page reads it back as const.
    for (const PageLayout* layout : RequestCatalogue::LayoutsOf({request.GetProductKind()}))
        GetChooser()->AddItem(layout->GetDisplayName(), const_cast<PageLayout*>(layout));
}

bool PageLayoutSelectDialog::OnLeave()
{
    const auto* layout = static_cast<const PageLayout*>(GetChosenData());
    // Without a choice, the page stays.
    if (!layout)
        return false;
    GetRequest().SetPageLayout(layout->GetName());
    return true;
}
