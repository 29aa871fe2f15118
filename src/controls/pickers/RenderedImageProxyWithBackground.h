// The preview of a layout background: a page that is never inserted into the
// book, drawn with the background. The proxy owns the page.
#pragma once

#include "render/RenderedImageProxy.h"

#include <memory>

class Background;
class Book;
class BookPage;
class PreviewList;
class wxColour;

class RenderedImageProxyWithBackground : public RenderedImageProxy
{
public:
    // Named after the background; drawn at size in renderMode.
    RenderedImageProxyWithBackground(const Background& background, std::unique_ptr<BookPage> page, const wxSize& size,
                                     int renderMode);
    // A new preview of one page of book, at the thumbnail size, drawn on
    // the colour; one reference for the caller.
    static RenderedImageProxyWithBackground* Create(Book& book, const Background& background, const wxColour& colour);
    // One preview per background of the book's page layout, in the layout's order.
    static void CreateAll(Book& book, const wxColour& colour, PreviewList& previews);

    ~RenderedImageProxyWithBackground() override;

    const Background& GetBackground() const { return m_background; }

private:
    const Background& m_background;
    std::unique_ptr<BookPage> m_page;
};
