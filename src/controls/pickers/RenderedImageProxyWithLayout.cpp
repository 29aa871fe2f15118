/*
 * Makes content-layout previews. Each preview is a page made by the book but never inserted into
 * it, with one content layout applied, drawn in layout-preview mode at thumbnail size. CreateAll
 * adds one preview per content layout of the page layout to the PreviewList.
 */
#include "controls/pickers/RenderedImageProxyWithLayout.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"
#include "controls/pickers/PreviewList.h"
#include "book/nodes/RenderMode.h"
#include "controls/pickers/ImageListBox.h"
#include "book/containers/BookPage.h"
#include "catalogue/ContentLayout.h"

// Base initialisation runs before m_page takes the page, so the base still gets a valid page
// pointer.
RenderedImageProxyWithLayout::RenderedImageProxyWithLayout(const ContentLayout& layout, std::unique_ptr<BookPage> page,
                                                           const wxSize& size, int renderMode)
    : RenderedImageProxy(layout.GetName(), page.get(), size, renderMode), m_layout(layout), m_page(std::move(page))
{
}

// The page goes before the drawing proxy it belongs to.
RenderedImageProxyWithLayout::~RenderedImageProxyWithLayout() = default;

RenderedImageProxyWithLayout* RenderedImageProxyWithLayout::Create(Book& book, const ContentLayout& layout,
                                                                   const wxColour& colour)
{
    std::unique_ptr<BookPage> page(book.CreatePage());
    // The layout is applied to the page before the proxy can render it.
    page->ApplyContentLayout(&layout);
    auto* preview = new RenderedImageProxyWithLayout(layout, std::move(page), ImageListBox::GetThumbnailSize(),
                                                     kRenderLayoutPreview);
    preview->SetBackgroundColour(colour);
    return preview;
}

void RenderedImageProxyWithLayout::CreateAll(Book& book, const wxColour& colour, PreviewList& previews)
{
    const auto& objects = book.GetRoot().GetPageLayout().GetContentLayouts();
    for (size_t i = 0; i < objects.GetCount(); ++i) {
        const ContentLayout& object = *objects.GetAt(i);
        // The layout object is both the named object and the range of its entry.
        previews.Add(Create(book, object, colour), object, object);
    }
}
