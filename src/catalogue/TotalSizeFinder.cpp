/*
 * Sums the size of each visited object into a 64-bit running total.
 */
#include "catalogue/TotalSizeFinder.h"

#include "catalogue/TemplateObject.h"

void TotalSizeFinder::VisitObject(TemplateObject& object)
{
    m_total += object.GetSize();
}
