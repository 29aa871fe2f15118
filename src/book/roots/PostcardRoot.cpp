/*
 * Card root with only a cover spread, made in the constructor, holding front and back. Visitors
 * see just that spread. The back is locked and given the postcard back decorator as it is added,
 * unless the back is designable.
 */
#include "book/roots/PostcardRoot.h"

#include "book/containers/BookPage.h"
#include "book/decorators/PostcardBackDecorator.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingPages.h"

wxIMPLEMENT_ABSTRACT_CLASS(PostcardRoot, BookRoot);

PostcardRoot::PostcardRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover,
                           bool designableBack)
    : BookRoot(layout, variant, cover), m_designableBack(designableBack)
{
    // Accept dereferences the cover spread without a check, so it must exist from here on.
    SetCoverSpread(CreateSpread());
}

void PostcardRoot::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginRoot(*this);
    GetCoverSpread()->Accept(visitor);
    visitor.EndRoot(*this);
}

bool PostcardRoot::AddCoverPage(BookPage* page)
{
    const int kind = AddCoverPageInOrder(page, 0);
    // Only the back is changed; a designable back stays editable and undecorated.
    if (kind == kBackCover && !m_designableBack) {
        page->SetEditable(false);
        page->SetDecorator(new PostcardBackDecorator(*page));
    }
    return kind != kNoPageKind;
}
