// What the template pages offer: the template books made for a document's
// page layout and cover, or, for a photo book filled automatically, one
// background of every package without books that suits the request's page
// layout. Previews that are named but not yet on disk are downloaded first.
#pragma once

#include <vector>

class Book;
class NewProductRequest;
class TemplateObject;

namespace TemplateOffer {

// Sorted by display name; empty without a document or template manager.
std::vector<TemplateObject*> MatchingBooks(const Book* document);
// Sorted by package display name, then background display name.
std::vector<TemplateObject*> BackgroundPackages(const NewProductRequest& request);

} // namespace TemplateOffer
