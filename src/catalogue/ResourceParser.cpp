/*
 * Reads the resources document into tables of strings, colours, images, shape and graphic
 * definitions, font settings, export options, countries and a tenant. These are held in m_tables
 * until the caller takes each with its Take method. StartElement gets the enclosing element's
 * state and returns the new one, or kSkip for elements that are not read. Leaf elements keep their
 * name attribute in m_currentName and collect their text in m_text; EndElement files the result
 * under that name and clears the text. Country and Method elements stay open as m_currentCountry
 * and m_currentMethod while their children are read.
 */
#include "catalogue/ResourceParser.h"

#include "catalogue/Country.h"
#include "catalogue/CountryMap.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/ExportMethod.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"
#include "render/ColourFunctions.h"

namespace {
// Numbered upwards from 0; StartElement returns them, and they come back for the element's
// children and its end.
enum State {
    kSkip = 0,
    kResources,
    kStrings,
    kString,
    kColors,
    kColor,
    kImages,
    kImage,
    kShapes,
    kShape,
    kGraphics,
    kGraphic,
    kFonts,
    kExportOptions,
    kHeading,
    kDescription,
    kMethod,
    kParam,
    kCountries,
    kCountry,
    kPaymentMethod,
    kTenant
};

// The one child element that each collection holds, and its state.
struct Leaf {
    int parent;
    const wchar_t* name;
    int state;
};

// Searched in order for the first entry that matches both the parent state and the name; Country
// and Method are leaves of a section and also parents of their own children.
const Leaf kLeaves[] = {
    {kStrings, L"String", kString}, {kColors, L"Color", kColor},       {kImages, L"Image", kImage},
    {kShapes, L"Shape", kShape},    {kGraphics, L"Graphic", kGraphic}, {kMethod, L"Param", kParam},
    {kCountries, L"Country", kCountry}, {kCountry, L"PaymentMethod", kPaymentMethod},
    {kExportOptions, L"Heading", kHeading}, {kExportOptions, L"Description", kDescription},
    {kExportOptions, L"Method", kMethod},
};

// Only these states gather text, and Characters ignores text elsewhere, so whitespace between
// container children never reaches a value.
bool CollectsText(int state)
{
    switch (state) {
    case kString:
    case kColor:
    case kImage:
    case kShape:
    case kGraphic:
    case kHeading:
    case kDescription:
    case kParam: return true;
    default: return false;
    }
}

bool ReadFlag(const wxArrayString& attributes, const wxString& name)
{
    return XMLExportable::ParseBool(GetAttribute(attributes, name));
}

// The unsigned result is cast to int, and ReadFontSettings takes 0 as no size.
int ReadSize(const wxArrayString& attributes, const wxString& name)
{
    return static_cast<int>(XMLExportable::ParseULong(GetAttribute(attributes, name)));
}
}

ResourceParser::ResourceParser() = default;

ResourceParser::~ResourceParser() = default;

int ResourceParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                 ParserDelegate** sub)
{
    // Only a Resources root is read; its attributes are ignored.
    if (state == kSkip)
        return name == "Resources" ? kResources : kSkip;
    if (state == kResources)
        return StartSection(name, attributes);
    for (const Leaf& leaf : kLeaves) {
        if (leaf.parent != state || name != leaf.name)
            continue;
        switch (leaf.state) {
        case kShape:
        case kGraphic: return StartShape(attributes, leaf.state);
        case kMethod: return StartMethod(attributes);
        case kCountry: return StartCountry(attributes);
        case kPaymentMethod: return StartPaymentMethod(attributes);
        // Heading and Description need no attributes.
        case kHeading:
        case kDescription: return leaf.state;
        // String, Color, Image and Param elements need a name; without one they are skipped along
        // with their text.
        default: return StartNamedLeaf(attributes, leaf.state);
        }
    }
    return kSkip;
}

int ResourceParser::StartSection(const wxString& name, const wxArrayString& attributes)
{
    // A section that comes again starts afresh; what the earlier one gave is dropped.
    if (name == "Strings") {
        m_tables.strings.reset(new StringMap);
        return kStrings;
    }
    if (name == "Colors") {
        m_tables.colours.reset(new ColorMap);
        return kColors;
    }
    if (name == "Images") {
        m_tables.images.reset(new StringMap);
        return kImages;
    }
    // Shapes and Graphics share one map type, and each map owns the definitions put into it.
    if (name == "Shapes" || name == "Graphics") {
        std::unique_ptr<ShapeDefinitionMap>& map = name == "Shapes" ? m_tables.shapes : m_tables.graphics;
        map.reset(new ShapeDefinitionMap);
        map->SetOwnsValues(true);
        return name == "Shapes" ? kShapes : kGraphics;
    }
    // No children of Fonts are read; its settings come from its attributes.
    if (name == "Fonts") {
        ReadFontSettings(attributes);
        return kFonts;
    }
    if (name == "ExportOptions") {
        // No method is open at the start of new export options.
        m_currentMethod = nullptr;
        m_tables.exportOptions.reset(new ExportOptions);
        return kExportOptions;
    }
    if (name == "Countries") {
        // A country left over from an earlier section is dropped.
        m_currentCountry.reset();
        m_tables.countries.reset(new CountryMap);
        m_tables.countries->SetOwnsValues(true);
        return kCountries;
    }
    // Mandant is read in one go from its attributes.
    if (name == "Mandant")
        return StartTenant(attributes);
    return kSkip;
}

int ResourceParser::StartNamedLeaf(const wxArrayString& attributes, int state)
{
    return FindAttribute(attributes, "name", &m_currentName) ? state : kSkip;
}

int ResourceParser::StartShape(const wxArrayString& attributes, int state)
{
    if (!FindAttribute(attributes, "name", &m_currentName) || !FindAttribute(attributes, "displayName", &m_displayName))
        return kSkip;
    // interior is optional, and the two flags are read through ParseBool.
    m_interior = GetAttribute(attributes, "interior");
    m_colored = ReadFlag(attributes, "colored");
    m_onTop = ReadFlag(attributes, "onTop");
    return state;
}

// Each font is set only when both its name and a non-zero size are given, and the two pairs are
// independent. A defaultName with a missing or zero defaultSize leaves the earlier setting in
// place.
void ResourceParser::ReadFontSettings(const wxArrayString& attributes)
{
    wxString name;
    int size = ReadSize(attributes, "defaultSize");
    if (FindAttribute(attributes, "defaultName", &name) && size != 0) {
        m_tables.defaultFontName = name;
        m_tables.defaultFontSize = size;
    }
    size = ReadSize(attributes, "guiSize");
    if (FindAttribute(attributes, "guiName", &name) && size != 0) {
        m_tables.guiFontName = name;
        m_tables.guiFontSize = size;
    }
}

int ResourceParser::StartMethod(const wxArrayString& attributes)
{
    wxString name;
    ExportMethodKind kind;
    // A method needs a name and a type that ParseExportMethodKind knows.
    if (!FindAttribute(attributes, "name", &name) || !ParseExportMethodKind(GetAttribute(attributes, "type"), &kind))
        return kSkip;
    ExportMethod* method = new ExportMethod(name);
    wxString displayName;
    if (FindAttribute(attributes, "displayName", &displayName))
        method->SetDisplayName(displayName);
    // Stored by kind in the export options; its Param children find it through m_currentMethod.
    m_tables.exportOptions->SetMethod(kind, method);
    m_currentMethod = method;
    return kMethod;
}

int ResourceParser::StartCountry(const wxArrayString& attributes)
{
    wxString name;
    // Parsed before the name check; a missing or zero zip length skips the country together with
    // its payment methods.
    const unsigned long zipLength = XMLExportable::ParseULong(GetAttribute(attributes, "zipLength"));
    if (!FindAttribute(attributes, "name", &name) || zipLength == 0)
        return kSkip;
    // The country stays open so that its PaymentMethod children can add to it; EndCountry files
    // it.
    m_currentCountry.reset(new Country(name, static_cast<long long>(zipLength)));
    wxString displayName;
    if (FindAttribute(attributes, "displayName", &displayName))
        m_currentCountry->SetDisplayName(displayName);
    return kCountry;
}

int ResourceParser::StartPaymentMethod(const wxArrayString& attributes)
{
    int kind = 0;
    // A payment method needs an open country and a name that ParsePaymentMethod knows. An unknown
    // one is skipped on its own, and the country remains.
    if (!m_currentCountry || !ParsePaymentMethod(GetAttribute(attributes, "name"), kind))
        return kSkip;
    m_currentCountry->AddPaymentMethod(kind);
    return kPaymentMethod;
}

int ResourceParser::StartTenant(const wxArrayString& attributes)
{
    wxString name, origin, update, price, coupon, templates;
    // All six attributes are required; id and displayName are not.
    if (!FindAttribute(attributes, "name", &name) || !FindAttribute(attributes, "origin", &origin) ||
        !FindAttribute(attributes, "updateURL", &update) || !FindAttribute(attributes, "priceURL", &price) ||
        !FindAttribute(attributes, "couponURL", &coupon) || !FindAttribute(attributes, "templateURL", &templates))
        return kSkip;
    // The id is parsed as unsigned and cast to int.
    const int id = static_cast<int>(XMLExportable::ParseULong(GetAttribute(attributes, "id")));
    // A later Mandant replaces an earlier one.
    m_tables.tenant.reset(new Mandant(id, name, origin, update, price, coupon, templates));
    wxString displayName;
    if (FindAttribute(attributes, "displayName", &displayName))
        m_tables.tenant->SetDisplayName(displayName);
    return kTenant;
}

void ResourceParser::Characters(int state, const wxString& text)
{
    // Text may come in pieces and is appended until the element ends.
    if (CollectsText(state))
        m_text += text;
}

void ResourceParser::EndElement(int state, const wxString& name)
{
    switch (state) {
    // operator[] overwrites, so a later String, Color or Image with the same name wins.
    case kString: (*m_tables.strings)[m_currentName] = m_text; break;
    // The colour is converted from its hex text by HexToColour.
    case kColor: (*m_tables.colours)[m_currentName] = HexToColour(m_text); break;
    case kImage: (*m_tables.images)[m_currentName] = m_text; break;
    case kShape: EndShape(m_tables.shapes.get(), false); break;
    case kGraphic: EndShape(m_tables.graphics.get(), true); break;
    case kHeading: m_tables.exportOptions->SetHeading(m_text); break;
    case kDescription: m_tables.exportOptions->SetDescription(m_text); break;
    // Params go to the method opened by the enclosing Method element.
    case kParam: m_currentMethod->SetParameter(m_currentName, m_text); break;
    case kMethod: m_currentMethod = nullptr; break;
    case kCountry: EndCountry(); break;
    default: break;
    }
    // Cleared after use so that the next leaf starts with empty text.
    if (CollectsText(state))
        m_text.clear();
}

void ResourceParser::EndShape(ShapeDefinitionMap* map, bool isGraphic)
{
    // Graphics are always drawn in their own colours, over the picture.
    const bool colored = isGraphic || m_colored;
    const bool onTop = isGraphic || m_onTop;
    // The map owns the new definition, since StartSection set it to own its values.
    map->Put(m_currentName, new ShapeDefinition(m_currentName, m_displayName, m_text, m_interior, colored, onTop));
}

void ResourceParser::EndCountry()
{
    // Ownership moves from m_currentCountry to the countries map, keyed by the country's name, and
    // m_currentCountry is empty afterwards.
    Country* country = m_currentCountry.release();
    m_tables.countries->Put(country->GetName(), country);
}

StringMap* ResourceParser::TakeStrings()
{
    // Each Take method hands over its table and leaves null behind, so a second call, or one for a
    // section the document lacked, returns null; the caller owns the result.
    return m_tables.strings.release();
}

ColorMap* ResourceParser::TakeColours()
{
    return m_tables.colours.release();
}

StringMap* ResourceParser::TakeImages()
{
    return m_tables.images.release();
}

ShapeDefinitionMap* ResourceParser::TakeShapes()
{
    return m_tables.shapes.release();
}

ShapeDefinitionMap* ResourceParser::TakeGraphics()
{
    return m_tables.graphics.release();
}

ExportOptions* ResourceParser::TakeExportOptions()
{
    // The open-method pointer belongs to the options being handed out, so it is cleared along with
    // them.
    m_currentMethod = nullptr;
    return m_tables.exportOptions.release();
}

CountryMap* ResourceParser::TakeCountries()
{
    return m_tables.countries.release();
}

Mandant* ResourceParser::TakeTenant()
{
    return m_tables.tenant.release();
}
