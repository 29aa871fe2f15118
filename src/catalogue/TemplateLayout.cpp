/*
 * Builds a layout object from the common object fields plus the name of its page layout, and sends
 * it to the visitor's layout operation.
 */
#include "catalogue/TemplateLayout.h"

#include "catalogue/TemplateVisitor.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplateLayout, TemplateObject);

TemplateLayout::TemplateLayout(const wxString& name, const wxString& displayName, const wxString& previewImage,
                               std::uint64_t size, const wxString& hash, const wxString& layout)
    : TemplateObject(name, displayName, previewImage, size, hash), m_layout(layout)
{
}

void TemplateLayout::Accept(TemplateVisitor& visitor)
{
    visitor.VisitLayout(*this);
}
