/*
 * Sends this image to the visitor's image operation, completing double dispatch for it.
 */
#include "catalogue/TemplateImage.h"

#include "catalogue/TemplateVisitor.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplateImage, TemplateObject);

void TemplateImage::Accept(TemplateVisitor& visitor)
{
    visitor.VisitImage(*this);
}
