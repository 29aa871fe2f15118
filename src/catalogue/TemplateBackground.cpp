/*
 * Represents a template package's background tied to a page layout name, adding that name to the
 * common object fields and sending visitors to their background handler.
 */
#include "catalogue/TemplateBackground.h"

#include "catalogue/TemplateVisitor.h"

// Registers wx run-time type information with TemplateObject as base; the abstract form means wx
// does not create instances dynamically.
wxIMPLEMENT_ABSTRACT_CLASS(TemplateBackground, TemplateObject);

TemplateBackground::TemplateBackground(const wxString& name, const wxString& displayName, const wxString& previewImage,
                                       std::uint64_t size, const wxString& hash, const wxString& layout)
    : TemplateObject(name, displayName, previewImage, size, hash), m_layout(layout)
{
}

void TemplateBackground::Accept(TemplateVisitor& visitor)
{
    visitor.VisitBackground(*this);
}
