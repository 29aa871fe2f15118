// What the wizard's pages look up of a request in the catalogue of the
// application's book factory: its page layout and cover by name.
#pragma once

class Cover;
class NewProductRequest;
class PageLayout;
class PageLayoutMap;

namespace RequestCatalogue {

// The page layouts of the application's book factory; null before there is one.
const PageLayoutMap* Layouts();
// The request's page layout; null when the catalogue does not know it.
PageLayout* FindLayout(const NewProductRequest& request);
// The request's cover among its page layout's; null when either is unknown.
Cover* FindCover(const NewProductRequest& request);

} // namespace RequestCatalogue
