/*
 * Holds a package's objects in five per-kind lists that delete their entries, each kept sorted by
 * name as objects are added. Every query runs a visitor finder through Accept, which visits books,
 * backgrounds, images, graphics and layouts in that order between BeginPackage and EndPackage, so
 * results follow that order. Removal searches the lists in a different order and deletes only the
 * first match.
 */
#include "catalogue/TemplatePackage.h"

#include "catalogue/AllObjectsFinder.h"
#include "catalogue/MatchingBackgroundFinder.h"
#include "catalogue/ObjectFinder.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"
#include "catalogue/TotalSizeFinder.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplatePackage, NamedObject);

namespace {
// Puts the object behind every entry whose name is not greater (ordinal
// comparison): the same order as appending and then sorting stably.
template <class List, class T>
T* InsertSorted(List& list, std::unique_ptr<T> object, TemplatePackage* package)
{
    // The package link is set before insertion, so the object is complete when it joins the list;
    // from here the list owns it.
    object->SetPackage(package);
    T* added = object.release();
    for (typename List::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext()) {
        // Strictly greater, so an equal name goes after the existing ones: adding "b" to a, b, c
        // gives a, b, new b, c.
        if (node->GetData()->GetName().compare(added->GetName()) > 0) {
            list.Insert(node, added);
            return added;
        }
    }
    // Reached when no name is greater, including when the list is empty.
    list.Append(added);
    return added;
}

// Deletes the list's first object of that name (the list owns its objects).
template <class List>
bool DeleteFirstNamed(List& list, const wxString& name)
{
    for (typename List::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext()) {
        // DeleteNode also deletes the object, because the constructor made these lists delete
        // their contents.
        if (node->GetData()->GetName() == name)
            return list.DeleteNode(node);
    }
    return false;
}

template <class List>
void AcceptAll(const List& list, TemplateVisitor& visitor)
{
    for (typename List::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        node->GetData()->Accept(visitor);
}
}

TemplatePackage::TemplatePackage(const wxString& name, const wxString& displayName, const wxString& description,
                                 bool remote, const wxString& baseURL)
    : NamedObject(name, displayName), m_remote(remote), m_baseURL(baseURL), m_description(description)
{
    // Each list deletes its objects when their nodes are removed or the package is destroyed; the
    // query result lists leave this off.
    m_books.DeleteContents(true);
    m_images.DeleteContents(true);
    m_backgrounds.DeleteContents(true);
    m_layouts.DeleteContents(true);
    m_graphics.DeleteContents(true);
}

TemplatePackage::~TemplatePackage() = default;

TemplateBook* TemplatePackage::AddBook(std::unique_ptr<TemplateBook> book)
{
    return InsertSorted(m_books, std::move(book), this);
}

TemplateBackground* TemplatePackage::AddBackground(std::unique_ptr<TemplateBackground> background)
{
    return InsertSorted(m_backgrounds, std::move(background), this);
}

TemplateImage* TemplatePackage::AddImage(std::unique_ptr<TemplateImage> image)
{
    return InsertSorted(m_images, std::move(image), this);
}

TemplateLayout* TemplatePackage::AddLayout(std::unique_ptr<TemplateLayout> layout)
{
    return InsertSorted(m_layouts, std::move(layout), this);
}

TemplateGraphic* TemplatePackage::AddGraphic(std::unique_ptr<TemplateGraphic> graphic)
{
    return InsertSorted(m_graphics, std::move(graphic), this);
}

void TemplatePackage::Accept(TemplateVisitor& visitor)
{
    // Begin and End bracket the objects, so a visitor sees where one package's objects start and
    // stop.
    visitor.BeginPackage(*this);
    AcceptAll(m_books, visitor);
    AcceptAll(m_backgrounds, visitor);
    AcceptAll(m_images, visitor);
    AcceptAll(m_graphics, visitor);
    AcceptAll(m_layouts, visitor);
    visitor.EndPackage(*this);
}

std::uint64_t TemplatePackage::TotalSize()
{
    // The total comes from a finder, so it covers exactly the objects Accept visits.
    TotalSizeFinder finder;
    Accept(finder);
    return finder.GetTotal();
}

TemplateObject* TemplatePackage::FindObject(const wxString& name)
{
    ObjectFinder finder(name);
    // The finder sees every object; when a book and a layout are both named "x", the layout,
    // visited later, is the result.
    Accept(finder);
    return finder.GetResult();
}

std::unique_ptr<TemplateObjectList> TemplatePackage::AllObjects()
{
    auto objects = std::make_unique<TemplateObjectList>();
    AllObjectsFinder finder(*objects);
    Accept(finder);
    return objects;
}

std::unique_ptr<TemplateBackgroundList> TemplatePackage::MatchingBackgrounds(const StringSet& layouts)
{
    auto backgrounds = std::make_unique<TemplateBackgroundList>();
    MatchingBackgroundFinder finder(layouts, *backgrounds);
    Accept(finder);
    return backgrounds;
}

bool TemplatePackage::RemoveObject(const wxString& name)
{
    // Short-circuiting stops at the first list that held the name, so at most one object is
    // deleted.
    return DeleteFirstNamed(m_books, name) || DeleteFirstNamed(m_backgrounds, name) ||
           DeleteFirstNamed(m_images, name) || DeleteFirstNamed(m_layouts, name) ||
           DeleteFirstNamed(m_graphics, name);
}
