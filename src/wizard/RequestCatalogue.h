// What the wizard's pages look up in the catalogue of the application's book
// factory: the layouts of product types, and a request's page layout and
// cover by name.
#pragma once

#include "catalogue/LayoutKeywords.h"

#include <initializer_list>
#include <vector>

class Cover;
class NewProductRequest;
class PageLayout;
class PageLayoutMap;

namespace RequestCatalogue {

// The page layouts of the application's book factory; null before there is one.
const PageLayoutMap* Layouts();
// The layouts whose product type is one of types, in the order of the layout
// file; none without a catalogue.
std::vector<const PageLayout*> LayoutsOf(std::initializer_list<ProductType> types);
// The request's page layout; null when the catalogue does not know it.
PageLayout* FindLayout(const NewProductRequest& request);
// The request's cover among its page layout's; null when either is unknown.
Cover* FindCover(const NewProductRequest& request);

} // namespace RequestCatalogue
