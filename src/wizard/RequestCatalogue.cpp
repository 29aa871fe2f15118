#include "wizard/RequestCatalogue.h"

#include "book/ApplicationShell.h"
#include "book/BookFactory.h"
#include "catalogue/PageLayoutMap.h"
#include "workmodes/NewProductRequest.h"

namespace RequestCatalogue {

const PageLayoutMap* Layouts()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    return factory ? &factory->GetLayouts() : nullptr;
}

PageLayout* FindLayout(const NewProductRequest& request)
{
    const PageLayoutMap* layouts = Layouts();
    return layouts ? layouts->Get(request.GetPageLayout()) : nullptr;
}

Cover* FindCover(const NewProductRequest& request)
{
    const PageLayout* layout = FindLayout(request);
    return layout ? layout->FindCover(request.GetCover()) : nullptr;
}

} // namespace RequestCatalogue
