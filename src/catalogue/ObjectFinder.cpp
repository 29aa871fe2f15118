/*
 * Each object whose name matches overwrites the result, so the last match stays.
 */
#include "catalogue/ObjectFinder.h"

#include "catalogue/TemplateObject.h"

void ObjectFinder::VisitObject(TemplateObject& object)
{
    if (object.GetName() == m_name)
        m_result = &object;
}
