// A ready-made document in a template package, designed for one page layout
// and cover; the wizard offers it for a new product of that kind.
#pragma once

#include "catalogue/TemplateObject.h"

class TemplateBook : public TemplateObject
{
public:
    TemplateBook(const wxString& name, const wxString& displayName, const wxString& previewImage,
                 std::uint64_t size, const wxString& hash, const wxString& layout, const wxString& cover,
                 std::uint64_t pageCount, const wxString& detailURL);

    void Accept(TemplateVisitor& visitor) override;

    // Name of the page layout the book was designed for.
    const wxString& GetLayout() const { return m_layout; }
    // Name of the cover the book was designed for.
    const wxString& GetCover() const { return m_cover; }
    std::uint64_t GetPageCount() const { return m_pageCount; }
    // Web page that shows the template in detail; may be empty.
    const wxString& GetDetailURL() const { return m_detailURL; }

private:
    wxString m_layout;
    wxString m_cover;
    std::uint64_t m_pageCount;
    wxString m_detailURL;

    wxDECLARE_ABSTRACT_CLASS(TemplateBook);
};
