// The printed back of a calendar: a field kept free for the print service's
// imprint, centred above the page's bottom edge, drawn under the page's boxes.
#pragma once

#include "book/decorators/SimpleDecorator.h"

class BookPage;

class CalendarBackDecorator : public SimpleDecorator
{
public:
    // Decorates page, which owns the decorator.
    explicit CalendarBackDecorator(BookPage& page);

    // The field, outlined in black; true, so that the page draws its boxes.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override { return true; }
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override { return true; }
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override { return true; }

    wxDECLARE_ABSTRACT_CLASS(CalendarBackDecorator);
};
