/*
 * Calendar root whose month pages fill the inner spreads two to a spread, all as left pages, and
 * whose cover spread is created in the constructor. Pages move slot by slot across all page
 * indices. Cover pages are added in order, and the back is locked and decorated with the calendar
 * back. Visitors see the cover spread before the inner spreads.
 */
#include "book/roots/CalendarRoot.h"

#include "book/containers/BookPage.h"
#include "book/decorators/CalendarBackDecorator.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingPages.h"

wxIMPLEMENT_ABSTRACT_CLASS(CalendarRoot, BookRoot);

CalendarRoot::CalendarRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : BookRoot(layout, variant, cover)
{
    SetCoverSpread(CreateSpread());
}

void CalendarRoot::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginRoot(*this);
    GetCoverSpread()->Accept(visitor);
    AcceptSpreads(visitor);
    visitor.EndRoot(*this);
}

bool CalendarRoot::MovePage(unsigned from, unsigned to)
{
    // Page i lives in spread i / 2, slot i % 2; for example, page 5 is the second slot of spread
    // 2. MoveAlong shifts pages over every page index through these take and put callbacks.
    return MoveAlong(
        from, to, GetPageCount(), [this](unsigned i) { return TakeSlot(i / 2, i % 2); },
        [this](unsigned i, BookPage* page) { PutSlot(i / 2, i % 2, page); });
}

bool CalendarRoot::AddPage(BookPage* page)
{
    if (!OwnsPage(page))
        return false;
    AddPairedPage(page, kLeftPage, kLeftPage);
    return true;
}

bool CalendarRoot::AddCoverPage(BookPage* page)
{
    // The returned kind tells which cover page this became; kNoPageKind means the page was not
    // placed.
    const int kind = AddCoverPageInOrder(page, 0);
    if (kind == kBackCover) {
        page->SetEditable(false);
        page->SetDecorator(new CalendarBackDecorator(*page));
    }
    return kind != kNoPageKind;
}
