/*
 * Every begin and visit hook funnels into Ask. Root, spreads, spine, pages, backgrounds, text
 * boxes and picture boxes are asked in visit order, until one answers false.
 */
#include "book/visitors/BookValidator.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/spreads/FacingCoverPages.h"

void BookValidator::Ask(const BookNode& node)
{
    // Once false, the flag stays false and later nodes are not asked. An instance therefore serves
    // a single walk.
    if (m_valid)
        m_valid = node.IsValid();
}

void BookValidator::BeginRoot(BookRoot& root)
{
    Ask(root);
}

void BookValidator::BeginSpread(FacingPages& spread)
{
    Ask(spread);
}

void BookValidator::BeginCoverSpread(FacingCoverPages& spread)
{
    Ask(spread);
}

void BookValidator::BeginSpine(Spine& spine)
{
    Ask(spine);
}

void BookValidator::BeginPage(BookPage& page)
{
    Ask(page);
}

void BookValidator::VisitBackground(ImageElement& background)
{
    Ask(background);
}

void BookValidator::VisitText(TextElement& element)
{
    Ask(element);
}

void BookValidator::VisitImage(ImageElement& element)
{
    Ask(element);
}
