/*
 * Builds a TemplateMap from index XML as a parser delegate: each StartElement gets the enclosing
 * element's state and returns the new element's state, and EndElement and Characters receive that
 * state again. Packages, Package, object and Description elements each move to their own state,
 * and any unknown or incomplete element returns kSkip. The map exists only once a Packages element
 * has started, and TakeMap hands it over. m_package and m_object track the current package and
 * object, so descriptions reach the right one.
 */
#include "catalogue/TemplateParser.h"

#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"
#include "catalogue/TemplateMap.h"
#include "foundation/PathComponent.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"

#include <utility>


namespace {
// kSkip is also the state in which a Packages element is recognised.
enum State { kSkip = 0, kPackages = 1, kPackage = 2, kObject = 3, kDescription = 4 };

// names is a nullptr-terminated array; the result is true only when all are present, so an empty
// array such as kNoAttributes is always true.
bool HasAttributes(const wxArrayString& attributes, const wchar_t* const* names)
{
    for (; *names; ++names) {
        if (!FindAttribute(attributes, *names))
            return false;
    }
    return true;
}

std::uint64_t NumberAttribute(const wxArrayString& attributes, const wchar_t* name)
{
    return XMLExportable::ParseULong(GetAttribute(attributes, name));
}

// What every kind of object element carries; size is optional.
struct ObjectFields {
    explicit ObjectFields(const wxArrayString& attributes)
        : name(GetAttribute(attributes, L"name")),
          displayName(GetAttribute(attributes, L"displayName")),
          previewImage(GetAttribute(attributes, L"previewImage")),
          size(NumberAttribute(attributes, L"size")),
          hash(GetAttribute(attributes, L"hash"))
    {
    }

    // The object's file and its preview are placed in the package folder, so
    // each must stay a single name there; an object has no preview at all
    // when its preview name is empty.
    bool AreFileNames() const
    {
        // The preview check is skipped only for an empty name, which PreviewFilePath later turns
        // into no path.
        return IsSinglePathComponent(name) && (previewImage.empty() || IsSinglePathComponent(previewImage));
    }

    template <class T, class... Extra>
    std::unique_ptr<T> Make(Extra&&... extra) const
    {
        // Extra arguments follow the common five in the kind's constructor order, so a layout gets
        // its page layout name as the sixth.
        return std::make_unique<T>(name, displayName, previewImage, size, hash, std::forward<Extra>(extra)...);
    }

    wxString name;
    wxString displayName;
    wxString previewImage;
    std::uint64_t size;
    wxString hash;
};

// size is not listed, so an object without it is still read.
const wchar_t* const kObjectAttributes[] = {L"name", L"displayName", L"previewImage", L"hash", nullptr};
// pageCount is read by AddBook but not required here.
const wchar_t* const kBookAttributes[] = {L"layout", L"cover", L"detailURL", nullptr};
const wchar_t* const kLayoutAttributes[] = {L"layout", nullptr};
const wchar_t* const kNoAttributes[] = {nullptr};

TemplateObject* AddBook(TemplatePackage& package, const ObjectFields& fields, const wxArrayString& attributes)
{
    // The object goes into its kind's list at its sorted place; the returned pointer stays valid
    // while the package owns it.
    return package.AddBook(fields.Make<TemplateBook>(GetAttribute(attributes, L"layout"),
                                                     GetAttribute(attributes, L"cover"),
                                                     NumberAttribute(attributes, L"pageCount"),
                                                     GetAttribute(attributes, L"detailURL")));
}

TemplateObject* AddBackground(TemplatePackage& package, const ObjectFields& fields, const wxArrayString& attributes)
{
    return package.AddBackground(fields.Make<TemplateBackground>(GetAttribute(attributes, L"layout")));
}

TemplateObject* AddImage(TemplatePackage& package, const ObjectFields& fields, const wxArrayString& attributes)
{
    return package.AddImage(fields.Make<TemplateImage>());
}

TemplateObject* AddLayout(TemplatePackage& package, const ObjectFields& fields, const wxArrayString& attributes)
{
    return package.AddLayout(fields.Make<TemplateLayout>(GetAttribute(attributes, L"layout")));
}

TemplateObject* AddGraphic(TemplatePackage& package, const ObjectFields& fields, const wxArrayString& attributes)
{
    return package.AddGraphic(fields.Make<TemplateGraphic>());
}

// One row per element name: the extra attributes that must be present and the adder that builds
// and inserts the object.
struct ObjectKind {
    const wchar_t* element;
    // Required beyond the attributes of every object.
    const wchar_t* const* required;
    TemplateObject* (*add)(TemplatePackage&, const ObjectFields&, const wxArrayString&);
};

// Element names are matched exactly, case included; the row order only affects the lookup.
const ObjectKind kObjectKinds[] = {
    {L"Book", kBookAttributes, AddBook},
    {L"Background", kLayoutAttributes, AddBackground},
    {L"Image", kNoAttributes, AddImage},
    {L"Layout", kLayoutAttributes, AddLayout},
    {L"Graphic", kNoAttributes, AddGraphic},
};

// Linear search over the rows; any other element name gives null, which StartObject turns into
// kSkip.
const ObjectKind* FindObjectKind(const wxString& element)
{
    for (const ObjectKind& kind : kObjectKinds) {
        if (element == kind.element)
            return &kind;
    }
    return nullptr;
}
}

TemplateParser::TemplateParser() = default;

TemplateParser::~TemplateParser() = default;

int TemplateParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                 ParserDelegate** sub)
{
    // Each Packages element starts a fresh map, and packages read before it go with the old map.
    if (state == kSkip && name == "Packages") {
        m_map = std::make_unique<TemplateMap>();
        m_map->SetOwnsValues(true);
        return kPackages;
    }
    // Package is recognised only directly inside Packages.
    if (state == kPackages && name == "Package")
        return StartPackage(attributes);
    // Description is accepted in a package or inside an object; its text collects in m_text until
    // its end.
    if ((state == kPackage || state == kObject) && name == "Description")
        return kDescription;
    // Any other element directly in a package is tried as an object, and unknown kinds become
    // kSkip.
    if (state == kPackage)
        return StartObject(name, attributes);
    return kSkip;
}

int TemplateParser::StartPackage(const wxArrayString& attributes)
{
    // lastMod and the description are not required.
    static const wchar_t* const required[] = {L"name", L"displayName", L"baseURL", nullptr};
    if (!HasAttributes(attributes, required))
        return kSkip;
    const wxString name = GetAttribute(attributes, L"name");
    // The name becomes the package's folder inside the templates folder.
    if (!IsSinglePathComponent(name))
        return kSkip;
    // Every package starts marked remote, and ReadIndex clears the mark for packages from the
    // local index.
    auto package = std::make_unique<TemplatePackage>(name, GetAttribute(attributes, L"displayName"), wxString(),
                                                     true, GetAttribute(attributes, L"baseURL"));
    package->SetLastMod(XMLExportable::ParseLong(GetAttribute(attributes, L"lastMod")));
    // Kept as a raw pointer while the map owns the package, so objects can be added until the
    // Package element ends.
    m_package = package.get();
    // Reset so that a Description before the first object goes to the package.
    m_object = nullptr;
    // A package read again under the same name replaces the earlier one in its place.
    m_map->Put(name, package.release());
    return kPackage;
}

int TemplateParser::StartObject(const wxString& name, const wxArrayString& attributes)
{
    const ObjectKind* kind = FindObjectKind(name);
    // Checks in order: a known kind, the attributes of every object, then the kind's own.
    if (!kind || !HasAttributes(attributes, kObjectAttributes) || !HasAttributes(attributes, kind->required))
        return kSkip;
    const ObjectFields fields(attributes);
    if (!fields.AreFileNames())
        return kSkip;
    // The adder returns the inserted object, so a following Description can be attached to it.
    m_object = kind->add(*m_package, fields, attributes);
    return kObject;
}

void TemplateParser::EndElement(int state, const wxString& name)
{
    if (state == kDescription) {
        // A package-level description that follows an object belongs to that object.
        if (m_object)
            m_object->SetDescription(m_text);
        else
            m_package->SetDescription(m_text);
        // Cleared so the next description starts empty.
        m_text.clear();
        return;
    }
    // Both pointers are dropped when the package element ends, so nothing refers to a package
    // after its element has closed.
    if (state == kPackage) {
        m_package = nullptr;
        m_object = nullptr;
    }
}

void TemplateParser::Characters(int state, const wxString& text)
{
    // Text can arrive in several pieces, so it is appended.
    if (state == kDescription)
        m_text += text;
}

std::unique_ptr<TemplateMap> TemplateParser::TakeMap()
{
    // Leaves the parser without a map, so a second call returns null.
    return std::move(m_map);
}
