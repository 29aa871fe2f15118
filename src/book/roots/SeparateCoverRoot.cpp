/*
 * Shared base for the roots with a separate cover; its cover spread is a FacingCoverPages, which
 * also owns the spine. Cover pages are placed from the second slot first. A spine may be set once
 * and must belong to this root. Subclasses call UpdateSpineVariant after changing pages so the
 * spine follows the page count.
 */
#include "book/roots/SeparateCoverRoot.h"

#include "book/containers/Spine.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/spreads/FacingCoverPages.h"
#include "catalogue/Cover.h"

wxIMPLEMENT_ABSTRACT_CLASS(SeparateCoverRoot, BookRoot);

SeparateCoverRoot::SeparateCoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : BookRoot(layout, variant, cover)
{
    SetCoverSpread(new FacingCoverPages(*this));
}

FacingCoverPages& SeparateCoverRoot::GetCoverPages() const
{
    // The cast depends on the constructor having installed a FacingCoverPages as the cover spread.
    return static_cast<FacingCoverPages&>(*GetCoverSpread());
}

void SeparateCoverRoot::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginRoot(*this);
    AcceptSpreads(visitor);
    GetCoverSpread()->Accept(visitor);
    visitor.EndRoot(*this);
}

bool SeparateCoverRoot::AddCoverPage(BookPage* page)
{
    return AddCoverPageInOrder(page, 1) != 0;
}

bool SeparateCoverRoot::SetSpine(Spine* spine)
{
    // Refused for null, for a spine of another root, or when a spine is already set, so an
    // existing spine is never replaced here.
    if (!spine || &spine->GetRoot() != this || GetCoverPages().GetSpine())
        return false;
    GetCoverPages().SetSpine(spine);
    return true;
}

Spine* SeparateCoverRoot::GetSpine() const
{
    return GetCoverPages().GetSpine();
}

void SeparateCoverRoot::UpdateSpineVariant()
{
    // Does nothing without a spine.
    if (Spine* spine = GetSpine())
        spine->SetVariant(GetCover().FindSpineVariant(GetPageCount()));
}
