// A template visitor that treats the objects of every kind alike: each kind
// operation hands the object to VisitObject.
#pragma once

#include "catalogue/TemplateVisitor.h"

class TemplateObject;

class TemplateObjectVisitor : public TemplateVisitor
{
public:
    void VisitBackground(TemplateBackground& background) override;
    void VisitBook(TemplateBook& book) override;
    void VisitImage(TemplateImage& image) override;
    void VisitLayout(TemplateLayout& layout) override;
    void VisitGraphic(TemplateGraphic& graphic) override;

    virtual void VisitObject(TemplateObject& object) = 0;
};
