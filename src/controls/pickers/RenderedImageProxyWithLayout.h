// The preview of a content layout: a page that is never inserted into the
// book, drawn with the content layout applied. The proxy owns the page.
#pragma once

#include "render/RenderedImageProxy.h"

#include <memory>

class ContentLayout;
class Book;
class BookPage;
class PreviewList;
class wxColour;

class RenderedImageProxyWithLayout : public RenderedImageProxy
{
public:
    // Named after the content layout; drawn at size in renderMode.
    RenderedImageProxyWithLayout(const ContentLayout& layout, std::unique_ptr<BookPage> page, const wxSize& size,
                                     int renderMode);
    // A new preview of one page of book, at the thumbnail size, drawn on
    // the colour; one reference for the caller.
    static RenderedImageProxyWithLayout* Create(Book& book, const ContentLayout& layout, const wxColour& colour);
    // One preview per content layout of the book's page layout, in the layout's order.
    static void CreateAll(Book& book, const wxColour& colour, PreviewList& previews);

    ~RenderedImageProxyWithLayout() override;

    const ContentLayout& GetLayout() const { return m_layout; }

private:
    const ContentLayout& m_layout;
    std::unique_ptr<BookPage> m_page;
};
