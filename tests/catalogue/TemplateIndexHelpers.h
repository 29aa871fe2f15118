// Reading template indexes the way the template manager does (a parse that
// fails as a whole yields nothing), a plain-text picture of a package for
// comparing two models, and small file and list helpers of the template tests.
#pragma once

#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"
#include "catalogue/TemplateMap.h"
#include "catalogue/TemplateObjectVisitor.h"
#include "catalogue/TemplateParser.h"
#include "foundation/StatefulParser.h"

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>
#include <vector>

inline bool WriteText(const wxString& path, const std::string& text)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text.data(), text.size()) == text.size() && file.Close();
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string text(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
    if (!text.empty() && file.Read(text.data(), text.size()) != text.size())
        text.clear();
    return text;
}

// The names of a list's entries in list order.
template <class List>
std::vector<std::string> Names(const List& list)
{
    std::vector<std::string> names;
    for (auto node = list.GetFirst(); node; node = node->GetNext())
        names.push_back(node->GetData()->GetName().utf8_string());
    return names;
}

inline std::unique_ptr<TemplateMap> ReadTemplateIndex(wxInputStream& stream)
{
    TemplateParser delegate;
    StatefulParser parser(&delegate);
    if (!parser.Parse(stream))
        return nullptr;
    return delegate.TakeMap();
}

inline std::unique_ptr<TemplateMap> ReadTemplateIndexText(const std::string& xml)
{
    wxMemoryInputStream stream(xml.data(), xml.size());
    return ReadTemplateIndex(stream);
}

inline std::unique_ptr<TemplateMap> ReadTemplateIndexFile(const wxString& path)
{
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return nullptr;
    return ReadTemplateIndex(stream);
}

// Every field of a package and its objects, one line each, in visit order.
class PackageDescription : public TemplateObjectVisitor
{
public:
    void BeginPackage(TemplatePackage& package) override
    {
        Line("Package", {package.GetName(), package.GetDisplayName(), package.GetBaseURL(),
                         wxString::Format("%lld", static_cast<long long>(package.GetLastMod())),
                         package.IsRemote() ? "remote" : "local", package.GetDescription()});
    }
    void VisitBook(TemplateBook& book) override
    {
        VisitObject(book);
        Line("  Book", {book.GetLayout(), book.GetCover(), Number(book.GetPageCount()), book.GetDetailURL()});
    }
    void VisitBackground(TemplateBackground& background) override
    {
        VisitObject(background);
        Line("  Background", {background.GetLayout()});
    }
    void VisitLayout(TemplateLayout& layout) override
    {
        VisitObject(layout);
        Line("  Layout", {layout.GetLayout()});
    }
    void VisitObject(TemplateObject& object) override
    {
        Line(wxString("  ") + object.GetClassInfo()->GetClassName(),
             {object.GetName(), object.GetDisplayName(), object.GetPreviewImage(), Number(object.GetSize()),
              object.GetHash(), object.GetDescription(), object.GetPackage() ? object.GetPackage()->GetName() : "-"});
    }

    const std::string& Text() const { return m_text; }

private:
    static wxString Number(std::uint64_t value) { return wxString::Format("%llu", static_cast<unsigned long long>(value)); }

    void Line(const wxString& what, std::initializer_list<wxString> fields)
    {
        wxString line = what;
        for (const wxString& field : fields)
            line << " [" << field << "]";
        m_text += line.utf8_string() + "\n";
    }

    std::string m_text;
};

inline std::string Describe(TemplatePackage& package)
{
    PackageDescription description;
    package.Accept(description);
    return description.Text();
}

// All packages of a map in key order.
inline std::string Describe(const TemplateMap& map)
{
    std::string text;
    for (size_t i = 0; i < map.GetCount(); ++i)
        text += Describe(*map.GetAt(i));
    return text;
}
