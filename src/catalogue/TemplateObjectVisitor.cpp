/*
 * Forwards each of the five kind-specific visit operations to the single abstract VisitObject, so
 * a subclass that treats books, backgrounds, images, layouts and graphics alike implements one
 * method.
 */
#include "catalogue/TemplateObjectVisitor.h"

#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"

void TemplateObjectVisitor::VisitBackground(TemplateBackground& background)
{
    VisitObject(background);
}

void TemplateObjectVisitor::VisitBook(TemplateBook& book)
{
    VisitObject(book);
}

void TemplateObjectVisitor::VisitImage(TemplateImage& image)
{
    VisitObject(image);
}

void TemplateObjectVisitor::VisitLayout(TemplateLayout& layout)
{
    VisitObject(layout);
}

void TemplateObjectVisitor::VisitGraphic(TemplateGraphic& graphic)
{
    VisitObject(graphic);
}
