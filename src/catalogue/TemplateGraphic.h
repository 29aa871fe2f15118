// An SVG clip-art graphic in a template package.
#pragma once

#include "catalogue/TemplateObject.h"

class TemplateGraphic : public TemplateObject
{
public:
    using TemplateObject::TemplateObject;

    void Accept(TemplateVisitor& visitor) override;

private:
    wxDECLARE_ABSTRACT_CLASS(TemplateGraphic);
};
