/*
 * Builds documents from the layout map. One free function picks the root class from the product
 * type and, for bound products and calendars, from the cover type. Another works out the cover
 * pages, spine, fixed pages and inner pages a new product starts with. CreateBookForLayout
 * resolves the cover and variant and wraps the root in a Book, and AddInitialPages then fills it,
 * so CreateBook is those two steps in order. GetCompatibleLayouts scans the whole map against a
 * reference layout.
 */
#include "book/BookFactory.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/FacingCalendarRoot.h"
#include "book/roots/HardcoverRoot.h"
#include "book/roots/LayflatRoot.h"
#include "book/roots/PostcardRoot.h"
#include "book/roots/SoftcoverRoot.h"
#include "catalogue/PageLayoutMap.h"
#include "render/RectHelpers.h"

namespace {

// Passed as the constructor argument of the StringSet that GetCompatibleLayouts returns.
const size_t kCompatibleBuckets = 100;
// The aspect-ratio tolerance handed to IsSizeCompatible; the header describes it as 10 percent.
const double kAspectTolerance = 0.1;

// The root of a bound product (photo book, folding card) by its cover.
BookRoot* CreateBoundRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
{
    // Covers printed with the block or as single pages go to the softcover root; no cover, hard
    // covers and separate soft covers go to the hardcover root; layflat covers get their own root.
    switch (cover.GetType()) {
    case CoverType::Page:
    case CoverType::Pages:
    case CoverType::Facing:
    case CoverType::Vertical:
    case CoverType::Duplex:
        return new SoftcoverRoot(layout, variant, cover);
    case CoverType::None:
    case CoverType::Hard:
    case CoverType::Soft:
        // "soft" is the separate soft cover with a spine, not the one
        // printed with the block.
        return new HardcoverRoot(layout, variant, cover);
    case CoverType::Layflat:
        return new LayflatRoot(layout, variant, cover);
    }
    // Reached only for a cover type outside the listed ones; CreateBookForLayout then returns
    // null.
    return nullptr;
}

// The product root of the product type and cover; null for types outside
// the known ones.
BookRoot* CreateRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
{
    switch (layout.GetProductType()) {
    case ProductType::Book:
    case ProductType::Foldingcard:
        return CreateBoundRoot(layout, variant, cover);
    case ProductType::Calendar:
        // A duplex calendar gets the facing calendar root, and every other calendar cover the
        // plain one.
        if (cover.GetType() == CoverType::Duplex)
            return new FacingCalendarRoot(layout, variant, cover);
        return new CalendarRoot(layout, variant, cover);
    case ProductType::Greetingcard:
        return new PostcardRoot(layout, variant, cover, true);
    case ProductType::Postcard:
    case ProductType::Flipchart:
    case ProductType::Canvas:
        return new PostcardRoot(layout, variant, cover, false);
    }
    return nullptr;
}

// What a new product of n pages starts with.
struct InitialPages {
    unsigned coverPages = 0;
    bool spine = false;
    // Pages before the inner pages, not rounded (the folding card's four).
    unsigned fixedPages = 0;
    unsigned innerPages = 0;
};

InitialPages InitialPagesOf(ProductType product, CoverType cover, unsigned n)
{
    InitialPages pages;
    // Starts as n and is adjusted per product below; unlisted cases keep no cover pages, no spine
    // and no fixed pages.
    pages.innerPages = n;
    switch (product) {
    case ProductType::Book:
        if (cover == CoverType::Hard || cover == CoverType::Soft || cover == CoverType::Layflat) {
            pages.coverPages = 2;
            pages.spine = true;
        }
        break;
    case ProductType::Calendar:
        if (cover == CoverType::Duplex) {
            pages.coverPages = 2;
            // Example: a duplex calendar of 12 pages starts with 2 cover pages and 24 inner pages.
            pages.innerPages = 2 * n;
        } else if (cover == CoverType::Pages) {
            pages.coverPages = 2;
        } else if (cover == CoverType::Page) {
            pages.coverPages = 1;
        }
        break;
    case ProductType::Foldingcard:
        pages.fixedPages = 4;
        break;
    case ProductType::Canvas:
        pages.coverPages = 1;
        break;
    case ProductType::Postcard:
    case ProductType::Greetingcard:
    case ProductType::Flipchart:
        pages.coverPages = 2;
        break;
    }
    // Rounds an odd inner count up. A hardcover book of 25 pages gets 26 inner pages, 2 cover
    // pages and a spine; a folding card of 3 gets 4 fixed pages plus 4 inner pages, so 8 are
    // appended.
    pages.innerPages += pages.innerPages % 2;
    return pages;
}

}

BookFactory::BookFactory(long unitScale, const wxString& templateHash, const wxString& rootLabel,
                         PageLayoutMap* layouts, ImageProxyFactory* imageProxyFactory)
    : m_unitScale(unitScale), m_templateHash(templateHash), m_rootLabel(rootLabel), m_layouts(layouts),
      m_imageProxyFactory(imageProxyFactory)
{
}

BookFactory::~BookFactory() = default;

PageLayout* BookFactory::FindLayout(const wxString& name) const
{
    return m_layouts->Get(name);
}

Book* BookFactory::CreateBookForLayout(const PageLayout* layout, const wxString& variantName,
                                       const wxString& coverName) const
{
    // The checks run in the order layout, cover, root; a missing variant is not an error and falls
    // back to the default.
    if (!layout)
        return nullptr;
    const Cover* cover = layout->FindCover(coverName);
    if (!cover)
        return nullptr;
    const LayoutVariant* variant = layout->FindVariant(variantName);
    if (!variant)
        variant = layout->GetDefaultVariant();
    BookRoot* root = CreateRoot(*layout, variant, *cover);
    if (!root)
        return nullptr;
    root->SetBarcodeCaption(m_rootLabel);
    return new Book(root, m_imageProxyFactory, m_templateHash);
}

void BookFactory::AddInitialPages(Book& book, unsigned pageCount) const
{
    BookRoot& root = book.GetRoot();
    const InitialPages pages =
        InitialPagesOf(root.GetPageLayout().GetProductType(), root.GetCover().GetType(), pageCount);
    for (unsigned i = 0; i < pages.coverPages; ++i) {
        BookPage* page = book.CreatePage();
        // A cover page the root refuses is deleted here, since the root did not take it.
        if (!root.AddCoverPage(page))
            delete page;
    }
    if (pages.spine) {
        // The spine variant is chosen from the requested page count, not from the rounded inner
        // count.
        Spine* spine = new Spine(root, root.GetCover().FindSpineVariant(pageCount));
        if (!root.SetSpine(spine))
            delete spine;
    }
    // Fixed pages and inner pages are appended in one run at the end, after the cover pages and
    // the spine.
    book.AppendPages(pages.fixedPages + pages.innerPages);
}

Book* BookFactory::CreateBook(const wxString& layoutName, const wxString& variantName, const wxString& coverName,
                              unsigned pageCount) const
{
    Book* book = CreateBookByName(layoutName, variantName, coverName);
    if (book)
        AddInitialPages(*book, pageCount);
    return book;
}

Book* BookFactory::CreateBookByName(const wxString& layoutName, const wxString& variantName,
                                    const wxString& coverName) const
{
    return CreateBookForLayout(FindLayout(layoutName), variantName, coverName);
}

std::unique_ptr<StringSet> BookFactory::GetCompatibleLayouts(const wxString& layoutName) const
{
    auto names = std::make_unique<StringSet>(kCompatibleBuckets);
    const PageLayout* reference = FindLayout(layoutName);
    if (!reference)
        return names;
    for (size_t i = 0; i < m_layouts->GetCount(); ++i) {
        const PageLayout* layout = m_layouts->GetAt(i);
        // The reference layout is in the map too, so it matches itself and lands in the result.
        if (layout->GetProductType() == reference->GetProductType() &&
            IsSizeCompatible(layout->GetPageSize(), reference->GetPageSize(), kAspectTolerance))
            names->insert(layout->GetName());
    }
    return names;
}
