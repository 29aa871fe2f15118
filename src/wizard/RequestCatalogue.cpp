/*
 * Looks up a request's names in the layout map of the application's book factory. Each function
 * answers null, or an empty list, when the shell, the factory or the named entry is missing, and
 * each call fetches the map anew through Layouts.
 */
#include "wizard/RequestCatalogue.h"

#include "book/ApplicationShell.h"
#include "book/BookFactory.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "workmodes/NewProductRequest.h"

#include <algorithm>

namespace RequestCatalogue {

const PageLayoutMap* Layouts()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    return factory ? &factory->GetLayouts() : nullptr;
}

std::vector<const PageLayout*> LayoutsOf(std::initializer_list<ProductType> types)
{
    std::vector<const PageLayout*> found;
    const PageLayoutMap* layouts = Layouts();
    if (!layouts)
        return found;
    // Names whose Get answers null are skipped; each layout's product type is compared with every
    // entry of types.
    for (const wxString& name : layouts->GetKeys()) {
        const PageLayout* layout = layouts->Get(name);
        if (layout && std::find(types.begin(), types.end(), layout->GetProductType()) != types.end())
            found.push_back(layout);
    }
    return found;
}

PageLayout* FindLayout(const NewProductRequest& request)
{
    const PageLayoutMap* layouts = Layouts();
    return layouts ? layouts->Get(request.GetPageLayout()) : nullptr;
}

Cover* FindCover(const NewProductRequest& request)
{
    // An unknown layout answers null at once, and the cover's name is then not looked up.
    const PageLayout* layout = FindLayout(request);
    return layout ? layout->FindCover(request.GetCover()) : nullptr;
}

} // namespace RequestCatalogue
