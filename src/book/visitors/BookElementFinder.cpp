/*
 * Appends each text or picture box the walk reaches, in visit order. The two flags fixed at
 * construction decide which of the two visits append.
 */
#include "book/visitors/BookElementFinder.h"

#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"

BookElementFinder::BookElementFinder(bool collectTexts, bool collectImages)
    : m_collectTexts(collectTexts), m_collectImages(collectImages)
{
}

void BookElementFinder::VisitText(TextElement& element)
{
    if (m_collectTexts)
        m_elements.push_back(&element);
}

void BookElementFinder::VisitImage(ImageElement& element)
{
    if (m_collectImages)
        m_elements.push_back(&element);
}
