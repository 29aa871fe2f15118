/*
 * Stores the fields shared by every template object; the package link stays null and the
 * description empty until they are set.
 */
#include "catalogue/TemplateObject.h"

wxIMPLEMENT_ABSTRACT_CLASS(TemplateObject, NamedObject);

TemplateObject::TemplateObject(const wxString& name, const wxString& displayName, const wxString& previewImage,
                               std::uint64_t size, const wxString& hash)
    : NamedObject(name, displayName), m_previewImage(previewImage), m_size(size), m_hash(hash)
{
}
