/*
 * Calendar root whose spreads stack an editable upper page over a locked lower one. Adding picks
 * upper or lower from the parity of the page count. Moves are worked out on whole spreads and
 * carry only the slot-0 upper pages, so the lower pages keep their place.
 */
#include "book/roots/FacingCalendarRoot.h"

#include "book/containers/BookPage.h"
#include "book/nodes/PageKind.h"

wxIMPLEMENT_ABSTRACT_CLASS(FacingCalendarRoot, CalendarRoot);

FacingCalendarRoot::FacingCalendarRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : CalendarRoot(layout, variant, cover)
{
}

bool FacingCalendarRoot::MovePage(unsigned from, unsigned to)
{
    const unsigned count = GetPageCount();
    if (to >= count || from == to || from >= count)
        return false;
    // The page guard above, the order rule on spreads below; a move within
    // one spread changes nothing but is no refusal.
    const unsigned source = from / 2;
    const unsigned target = to / 2;
    if (source == target)
        return true;
    // MoveAlong runs over spread indices, taking and putting slot 0 of each; with from 1 and to 6,
    // the upper page of spread 0 ends in spread 3 and the upper pages of spreads 1 to 3 shift back
    // one.
    return MoveAlong(
        source, target, GetSpreadCount(), [this](unsigned s) { return TakeSlot(s, 0); },
        [this](unsigned s, BookPage* page) { PutSlot(s, 0, page); });
}

bool FacingCalendarRoot::AddPage(BookPage* page)
{
    if (!OwnsPage(page))
        return false;
    // An odd count before adding means the new page completes the current spread as its locked
    // lower page; for example, with 3 pages the fourth becomes lower.
    const bool lower = GetPageCount() % 2 == 1;
    AddPairedPage(page, kLeftPage, kRightPage);
    if (lower)
        page->SetEditable(false);
    return true;
}
