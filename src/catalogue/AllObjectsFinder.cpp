/*
 * Appends the address of each visited object to the caller's list, in visit order.
 */
#include "catalogue/AllObjectsFinder.h"

void AllObjectsFinder::VisitObject(TemplateObject& object)
{
    m_result.Append(&object);
}
