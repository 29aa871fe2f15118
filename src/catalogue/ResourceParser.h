// Reads the resource description "resource.xml" of the resource archive in
// one pass: texts by key, colours, the archive's pictures, shape and graphic
// definitions, the font settings, the export options, the countries with
// their payment kinds and the tenant. Each collection is handed to the caller
// through its take operation; what is not taken is freed with the reader.
// Invalid elements are skipped without a message.
#pragma once

#include "catalogue/ColorMap.h"
#include "foundation/ParserDelegate.h"
#include "foundation/StringMap.h"

#include <memory>

class Country;
class CountryMap;
class ExportMethod;
class ExportOptions;
class Mandant;
class ShapeDefinitionMap;

class ResourceParser : public ParserDelegate
{
public:
    ResourceParser();
    ~ResourceParser() override;
    ResourceParser(const ResourceParser&) = delete;
    ResourceParser& operator=(const ResourceParser&) = delete;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // Each hands over what was read (null when its section was absent, or for
    // the tenant when no valid Mandant element came); the caller owns it.
    StringMap* TakeStrings();
    ColorMap* TakeColours();
    StringMap* TakeImages();
    ShapeDefinitionMap* TakeShapes();
    ShapeDefinitionMap* TakeGraphics();
    ExportOptions* TakeExportOptions();
    CountryMap* TakeCountries();
    Mandant* TakeTenant();

    // The font settings of the Fonts section: empty and 0 when not given.
    const wxString& GetDefaultFontName() const { return m_defaultFontName; }
    int GetDefaultFontSize() const { return m_defaultFontSize; }
    const wxString& GetGuiFontName() const { return m_guiFontName; }
    int GetGuiFontSize() const { return m_guiFontSize; }

private:
    int StartSection(const wxString& name, const wxArrayString& attributes);
    int StartNamedLeaf(const wxArrayString& attributes, int state);
    int StartShape(const wxArrayString& attributes, int state);
    void ReadFontSettings(const wxArrayString& attributes);
    int StartMethod(const wxArrayString& attributes);
    int StartCountry(const wxArrayString& attributes);
    int StartPaymentMethod(const wxArrayString& attributes);
    int StartTenant(const wxArrayString& attributes);
    void EndShape(ShapeDefinitionMap* map, bool isGraphic);
    void EndCountry();

    wxString m_currentName;
    wxString m_text;
    std::unique_ptr<StringMap> m_strings;
    std::unique_ptr<ColorMap> m_colours;
    std::unique_ptr<StringMap> m_images;
    std::unique_ptr<ShapeDefinitionMap> m_shapes;
    std::unique_ptr<ShapeDefinitionMap> m_graphics;
    std::unique_ptr<ExportOptions> m_exportOptions;
    // Belongs to the export options once created.
    ExportMethod* m_currentMethod = nullptr;
    std::unique_ptr<CountryMap> m_countries;
    std::unique_ptr<Country> m_currentCountry;
    std::unique_ptr<Mandant> m_tenant;
    wxString m_defaultFontName;
    int m_defaultFontSize = 0;
    wxString m_guiFontName;
    int m_guiFontSize = 0;
    // A shape's or graphic's display name and interior, and its two flags.
    wxString m_displayName;
    wxString m_interior;
    bool m_colored = false;
    bool m_onTop = false;
};
