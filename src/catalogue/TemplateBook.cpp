/*
 * Builds a template book from its package data, adding layout, cover, page count and detail link
 * to the common object fields, and sends a visitor to its book handler so callers can act on the
 * concrete type.
 */
#include "catalogue/TemplateBook.h"

#include "catalogue/TemplateVisitor.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplateBook, TemplateObject);

TemplateBook::TemplateBook(const wxString& name, const wxString& displayName, const wxString& previewImage,
                           std::uint64_t size, const wxString& hash, const wxString& layout,
                           const wxString& cover, std::uint64_t pageCount, const wxString& detailURL)
    : TemplateObject(name, displayName, previewImage, size, hash),
      m_layout(layout),
      m_cover(cover),
      m_pageCount(pageCount),
      m_detailURL(detailURL)
{
}

// Double dispatch: VisitBook receives this object as a TemplateBook rather than as a
// TemplateObject.
void TemplateBook::Accept(TemplateVisitor& visitor)
{
    visitor.VisitBook(*this);
}
