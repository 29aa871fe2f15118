/*
 * Writes template packages as index XML through an XMLWriter, driven by the visits of
 * TemplatePackage::Accept. BeginPackage opens the Package element and writes its description. Each
 * Visit call writes one complete object element inside it through WriteObject, and EndPackage
 * closes it. Attributes are gathered as pairs of name and wxString, and StartElement flattens them
 * into the null-terminated pointer list that the writer takes.
 */
#include "catalogue/TemplateXMLExport.h"

#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"
#include "catalogue/TemplatePackage.h"
#include "foundation/XMLWriter.h"

#include <string>

const wchar_t* const TemplateXMLExport::kNamespace = L"http://www.lorvanta.de/schema/lorvanta/template";

namespace {
// Numbers are written whole: a size beyond 4 GB or a time after 2038 would
// come back wrong from a 32-bit form.
wxString Decimal(std::uint64_t value)
{
    return wxString(std::to_string(value));
}

wxString Decimal(std::int64_t value)
{
    return wxString(std::to_string(value));
}
}

// The Package element stays open after this call, so the object elements written by the visits
// that follow land inside it, after its Description.
void TemplateXMLExport::BeginPackage(TemplatePackage& package)
{
    StartElement(L"Package", {{L"name", package.GetName()},
                              {L"displayName", package.GetDisplayName()},
                              {L"baseURL", package.GetBaseURL()},
                              {L"lastMod", Decimal(package.GetLastMod())}});
    m_writer.WriteElement(L"Description", nullptr, package.GetDescription().wc_str());
}

void TemplateXMLExport::EndPackage(TemplatePackage& package)
{
    m_writer.EndElement(L"Package");
}

void TemplateXMLExport::VisitBackground(TemplateBackground& background)
{
    WriteObject(L"Background", background, {{L"layout", background.GetLayout()}});
}

void TemplateXMLExport::VisitBook(TemplateBook& book)
{
    WriteObject(L"Book", book, {{L"layout", book.GetLayout()},
                                {L"cover", book.GetCover()},
                                {L"pageCount", Decimal(book.GetPageCount())},
                                {L"detailURL", book.GetDetailURL()}});
}

void TemplateXMLExport::VisitImage(TemplateImage& image)
{
    WriteObject(L"Image", image, {});
}

void TemplateXMLExport::VisitLayout(TemplateLayout& layout)
{
    WriteObject(L"Layout", layout, {{L"layout", layout.GetLayout()}});
}

void TemplateXMLExport::VisitGraphic(TemplateGraphic& graphic)
{
    WriteObject(L"Graphic", graphic, {});
}

// The common attributes come first and extra is appended, so every object element starts with
// name, displayName, previewImage, size and hash; a Book then adds layout, cover, pageCount and
// detailURL.
void TemplateXMLExport::WriteObject(const wchar_t* element, const TemplateObject& object, const Attributes& extra)
{
    Attributes attributes = {{L"name", object.GetName()},
                             {L"displayName", object.GetDisplayName()},
                             {L"previewImage", object.GetPreviewImage()},
                             {L"size", Decimal(object.GetSize())},
                             {L"hash", object.GetHash()}};
    attributes.insert(attributes.end(), extra.begin(), extra.end());
    StartElement(element, attributes);
    m_writer.WriteElement(L"Description", nullptr, object.GetDescription().wc_str());
    m_writer.EndElement(element);
}

// Flattens the pairs to name, value, name, value, then a null terminator. The value pointers point
// into the wxStrings of attributes, which the caller keeps alive until the writer returns.
void TemplateXMLExport::StartElement(const wchar_t* element, const Attributes& attributes)
{
    std::vector<const wchar_t*> list;
    for (const auto& attribute : attributes) {
        list.push_back(attribute.first);
        list.push_back(attribute.second.wc_str());
    }
    list.push_back(nullptr);
    m_writer.StartElement(element, list.data(), false);
}
