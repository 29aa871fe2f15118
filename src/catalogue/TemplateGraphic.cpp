/*
 * Sends this graphic to the visitor's graphic operation, completing double dispatch for it.
 */
#include "catalogue/TemplateGraphic.h"

#include "catalogue/TemplateVisitor.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplateGraphic, TemplateObject);

void TemplateGraphic::Accept(TemplateVisitor& visitor)
{
    visitor.VisitGraphic(*this);
}
