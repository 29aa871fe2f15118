// The printed back of a postcard: the dividing line, the stamp box with the
// postage hint and three address lines, drawn under the page's boxes.
#pragma once

#include "book/decorators/SimpleDecorator.h"

#include <memory>

class BookPage;
class TextBlock;

class PostcardBackDecorator : public SimpleDecorator
{
public:
    // Decorates page, which owns the decorator.
    explicit PostcardBackDecorator(BookPage& page);
    ~PostcardBackDecorator() override;

    // The printed matter in black; true, so that the page draws its boxes.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override { return true; }
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override { return true; }
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override { return true; }

    // Cards wider than this (in layout units) print no postage hint.
    static constexpr int kWidestCardWithHint = 1747;

private:
    // The postage hint, made on first drawing.
    TextBlock& GetPostageHint();

    std::unique_ptr<TextBlock> m_postageHint;

    wxDECLARE_ABSTRACT_CLASS(PostcardBackDecorator);
};
