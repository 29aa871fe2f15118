// Walks a template package: one call before and one after the package, one
// per object in between (see TemplatePackage::Accept for the order). Every
// operation does nothing here; a visitor overrides what it needs.
#pragma once

class TemplateBackground;
class TemplateBook;
class TemplateGraphic;
class TemplateImage;
class TemplateLayout;
class TemplatePackage;

class TemplateVisitor
{
public:
    virtual ~TemplateVisitor() = default;

    virtual void BeginPackage(TemplatePackage& package) {}
    virtual void EndPackage(TemplatePackage& package) {}
    virtual void VisitBackground(TemplateBackground& background) {}
    virtual void VisitBook(TemplateBook& book) {}
    virtual void VisitImage(TemplateImage& image) {}
    virtual void VisitLayout(TemplateLayout& layout) {}
    virtual void VisitGraphic(TemplateGraphic& graphic) {}
};
