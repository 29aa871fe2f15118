// Makes the documents: it holds the product layouts of the layout file,
// chooses the product root by product type and cover type, fills a new
// document with the pages and spine the product starts with, and tells
// which layouts can stand in for one another. The application makes one at
// start-up; the new-product wizard, the book reader and the persistence
// strategies use it.
#pragma once

#include "foundation/StringSet.h"

#include <wx/string.h>

#include <memory>

class Book;
class ImageProxyFactory;
class PageLayout;
class PageLayoutMap;

class BookFactory
{
public:
    // Takes the layouts over; the picture factory is not owned and outlives
    // the factory. unitScale multiplies every length read from a book file;
    // templateHash is stamped into every book, rootLabel printed over every
    // new product's barcode.
    BookFactory(long unitScale, const wxString& templateHash, const wxString& rootLabel, PageLayoutMap* layouts,
                ImageProxyFactory* imageProxyFactory);
    ~BookFactory();
    BookFactory(const BookFactory&) = delete;
    BookFactory& operator=(const BookFactory&) = delete;

    long GetUnitScale() const { return m_unitScale; }
    const wxString& GetTemplateHash() const { return m_templateHash; }
    const PageLayoutMap& GetLayouts() const { return *m_layouts; }
    // Null for a name not in the map.
    PageLayout* FindLayout(const wxString& name) const;

    // A new book without pages (one reference for the caller); null for a
    // null layout, a cover the layout lacks, or a product type or cover type
    // that has no root. A variant the layout lacks (or an empty name) is the
    // layout's default variant.
    Book* CreateBookForLayout(const PageLayout* layout, const wxString& variantName, const wxString& coverName) const;
    // Adds the cover pages, the spine and the inner pages a new product of
    // pageCount pages starts with; the inner pages are rounded up to an even
    // count.
    void AddInitialPages(Book& book, unsigned pageCount) const;
    // CreateBookForLayout by layout name, then AddInitialPages; null when
    // no book could be made.
    Book* CreateBook(const wxString& layoutName, const wxString& variantName, const wxString& coverName,
                     unsigned pageCount) const;
    // CreateBookForLayout by layout name, without pages.
    Book* CreateBookByName(const wxString& layoutName, const wxString& variantName,
                           const wxString& coverName) const;
    // The names of the layouts of the same product type whose pages are at
    // least as large and within 10 percent of the aspect ratio of the named
    // layout's, the layout itself included; empty for an unknown name.
    std::unique_ptr<StringSet> GetCompatibleLayouts(const wxString& layoutName) const;

private:
    long m_unitScale;
    wxString m_templateHash;
    wxString m_rootLabel;
    std::unique_ptr<PageLayoutMap> m_layouts;
    ImageProxyFactory* m_imageProxyFactory;
};
