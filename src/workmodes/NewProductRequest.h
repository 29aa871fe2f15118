// What one run of a new-product wizard gathers: the product kind, the
// chosen page layout, layout variant, cover and page count, whether the
// page count follows the chosen pictures, and the document made from them
// so far. The wizard operation makes the request on its stack and hands it
// to every page by reference; the pages fill the fields and make, replace or
// drop the document. GUI thread only.
//
// The request holds one reference of its document. Ending the request does
// not release it: the reference passes to whoever takes the document out,
// and the wizard releases it when the user cancels.
#pragma once

#include "catalogue/LayoutKeywords.h"

#include <wx/string.h>

#include <cstdint>

class Book;

class NewProductRequest
{
public:
    // Empty texts, page count 0, the flag clear and no document.
    explicit NewProductRequest(ProductType kind) : m_kind(kind) {}
    NewProductRequest(const NewProductRequest&) = delete;
    NewProductRequest& operator=(const NewProductRequest&) = delete;

    ProductType GetProductKind() const { return m_kind; }
    const wxString& GetPageLayout() const { return m_pageLayout; }
    void SetPageLayout(const wxString& name) { m_pageLayout = name; }
    // A name the page layout lacks (the empty one included) stands for its
    // first variant.
    const wxString& GetLayoutVariant() const { return m_layoutVariant; }
    void SetLayoutVariant(const wxString& name) { m_layoutVariant = name; }
    const wxString& GetCover() const { return m_cover; }
    void SetCover(const wxString& name) { m_cover = name; }
    uint64_t GetPageCount() const { return m_pageCount; }
    void SetPageCount(uint64_t count) { m_pageCount = count; }
    // The page count is decided later from the pictures the user chooses:
    // the document is made without inner pages.
    bool IsPageCountFromPictures() const { return m_pageCountFromPictures; }
    void SetPageCountFromPictures(bool fromPictures) { m_pageCountFromPictures = fromPictures; }

    // The document held, null when none.
    Book* GetDocument() const { return m_document; }

    // Drops the document held, then makes one with the application's book
    // factory from the fields and holds it. Null (and nothing held) when the
    // page layout or its cover is unknown.
    Book* CreateDocument();
    // Drops the document held, if any.
    void ReleaseDocument();
    // Loads the book file at path (the open document of that path when it
    // is open) and holds it in place of the document held. Null when it
    // cannot be loaded (GetLastBookError tells why); the document held then
    // stays.
    Book* LoadTemplate(const wxString& path);

private:
    ProductType m_kind;
    wxString m_pageLayout;
    wxString m_layoutVariant;
    wxString m_cover;
    uint64_t m_pageCount = 0;
    bool m_pageCountFromPictures = false;
    Book* m_document = nullptr;
};
