// One file of a design-template package: a book, background, image, layout
// or graphic. The name is the file's name inside the package folder; size and
// MD5 digest tell the downloads whether a file must be fetched again.
#pragma once

#include "foundation/NamedObject.h"

#include <cstdint>

class TemplatePackage;
class TemplateVisitor;

class TemplateObject : public NamedObject
{
public:
    TemplateObject(const wxString& name, const wxString& displayName, const wxString& previewImage,
                   std::uint64_t size, const wxString& hash);

    // Calls the visitor's operation for this object's kind.
    virtual void Accept(TemplateVisitor& visitor) = 0;

    // The package that holds the object; null until it is added to one.
    TemplatePackage* GetPackage() const { return m_package; }
    void SetPackage(TemplatePackage* package) { m_package = package; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    // File name of the preview picture inside the package folder; may be empty.
    const wxString& GetPreviewImage() const { return m_previewImage; }
    std::uint64_t GetSize() const { return m_size; }
    // MD5 digest of the file as 32 hexadecimal digits.
    const wxString& GetHash() const { return m_hash; }

private:
    TemplatePackage* m_package = nullptr;
    wxString m_description;
    wxString m_previewImage;
    std::uint64_t m_size;
    wxString m_hash;

    wxDECLARE_ABSTRACT_CLASS(TemplateObject);
};
