// Collects every object it visits, in visit order.
#pragma once

#include "catalogue/TemplateObjectList.h"
#include "catalogue/TemplateObjectVisitor.h"

class AllObjectsFinder : public TemplateObjectVisitor
{
public:
    explicit AllObjectsFinder(TemplateObjectList& result) : m_result(result) {}

    void VisitObject(TemplateObject& object) override;

private:
    TemplateObjectList& m_result;
};
