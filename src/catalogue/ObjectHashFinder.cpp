/*
 * Each object equal in both size and hash overwrites the result.
 */
#include "catalogue/ObjectHashFinder.h"

#include "catalogue/TemplateObject.h"

void ObjectHashFinder::VisitObject(TemplateObject& object)
{
    if (object.GetSize() == m_size && object.GetHash() == m_hash)
        m_result = &object;
}
