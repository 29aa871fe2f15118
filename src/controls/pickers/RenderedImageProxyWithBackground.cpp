/*
 * Makes background previews. Each preview is a page created by the book but never inserted into
 * it, and the proxy owns that page. The page gets the background's picture or colour, and a
 * RenderedImageProxy draws it at thumbnail size. CreateAll walks the page layout's backgrounds and
 * hands each new preview, with its reference, to the PreviewList.
 */
#include "controls/pickers/RenderedImageProxyWithBackground.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"
#include "controls/pickers/PreviewList.h"
#include "book/nodes/RenderMode.h"
#include "controls/pickers/ImageListBox.h"
#include "render/RotatedImageProxy.h"
#include "book/containers/BookPage.h"
#include "catalogue/Background.h"

// The base class is initialised before m_page, so page.get() still refers to the page when the
// base is given it, and only afterwards is the page moved into m_page.
RenderedImageProxyWithBackground::RenderedImageProxyWithBackground(const Background& background,
                                                                   std::unique_ptr<BookPage> page,
                                                                   const wxSize& size, int renderMode)
    : RenderedImageProxy(background.GetName(), page.get(), size, renderMode), m_background(background),
      m_page(std::move(page))
{
}

// The page goes before the drawing proxy it belongs to.
RenderedImageProxyWithBackground::~RenderedImageProxyWithBackground() = default;

// A picture background is the page's background picture, any other its colour.
RenderedImageProxyWithBackground* RenderedImageProxyWithBackground::Create(Book& book, const Background& background,
                                                                           const wxColour& colour)
{
    // A page of the book's kind that is never inserted into the book.
    std::unique_ptr<BookPage> page(book.CreatePage());
    if (background.GetType() == BackgroundType::Image) {
        // The background value is passed as both arguments of CreateImageProxy, and the picture is
        // wrapped in a rotating proxy for the page.
        auto* picture = new RotatedImageProxy(book.CreateImageProxy(background.GetValue(), background.GetValue()));
        page->SetBackgroundImage(picture);
        // Drops the reference this function got from new, once the page has the picture.
        picture->DecRef();
    } else {
        page->SetBackgroundColour(background.GetColour());
    }
    auto* preview = new RenderedImageProxyWithBackground(background, std::move(page), ImageListBox::GetThumbnailSize(),
                                                         kRenderThumbnail);
    // The colour the preview is drawn on, matching the picker's background.
    preview->SetBackgroundColour(colour);
    return preview;
}

void RenderedImageProxyWithBackground::CreateAll(Book& book, const wxColour& colour, PreviewList& previews)
{
    const auto& objects = book.GetRoot().GetPageLayout().GetBackgrounds();
    for (size_t i = 0; i < objects.GetCount(); ++i) {
        const Background& object = *objects.GetAt(i);
        // The background serves as both the named object and the range of its entry.
        previews.Add(Create(book, object, colour), object, object);
    }
}
