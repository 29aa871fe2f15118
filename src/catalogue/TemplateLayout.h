// A content layout in a template package, made for one page layout.
#pragma once

#include "catalogue/TemplateObject.h"

class TemplateLayout : public TemplateObject
{
public:
    TemplateLayout(const wxString& name, const wxString& displayName, const wxString& previewImage,
                   std::uint64_t size, const wxString& hash, const wxString& layout);

    void Accept(TemplateVisitor& visitor) override;

    // Name of the page layout it belongs to.
    const wxString& GetLayout() const { return m_layout; }

private:
    wxString m_layout;

    wxDECLARE_ABSTRACT_CLASS(TemplateLayout);
};
