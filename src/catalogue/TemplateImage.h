// A picture in a template package that the user places on a page.
#pragma once

#include "catalogue/TemplateObject.h"

class TemplateImage : public TemplateObject
{
public:
    using TemplateObject::TemplateObject;

    void Accept(TemplateVisitor& visitor) override;

private:
    wxDECLARE_ABSTRACT_CLASS(TemplateImage);
};
