// Writes template packages in the index form that TemplateParser reads.
// Walked over a package, it writes that package's "Package" element with
// its description and objects; the caller writes the "Packages" root (with
// the namespace below) around the packages.
#pragma once

#include "catalogue/TemplateVisitor.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class TemplateObject;
class XMLWriter;

class TemplateXMLExport : public TemplateVisitor
{
public:
    // The namespace of the index's root element.
    static const wchar_t* const kNamespace;

    explicit TemplateXMLExport(XMLWriter& writer) : m_writer(writer) {}

    void BeginPackage(TemplatePackage& package) override;
    void EndPackage(TemplatePackage& package) override;
    void VisitBackground(TemplateBackground& background) override;
    void VisitBook(TemplateBook& book) override;
    void VisitImage(TemplateImage& image) override;
    void VisitLayout(TemplateLayout& layout) override;
    void VisitGraphic(TemplateGraphic& graphic) override;

private:
    using Attributes = std::vector<std::pair<const wchar_t*, wxString>>;

    // The object's element: the attributes of every object, then extra, then
    // its description.
    void WriteObject(const wchar_t* element, const TemplateObject& object, const Attributes& extra);
    void StartElement(const wchar_t* element, const Attributes& attributes);

    XMLWriter& m_writer;
};
