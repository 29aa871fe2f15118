// Reads the resource description "resource.xml" of the resource archive in
// one pass: texts by key, colours, the archive's pictures, shape and graphic
// definitions, the font settings, the export options, the countries with
// their payment kinds and the tenant. Each collection is handed to the caller
// through its take operation; what is not taken is freed with the reader.
// Invalid elements are skipped without a message.
#pragma once

#include "catalogue/ColorMap.h"
#include "catalogue/ResourceTables.h"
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
    const wxString& GetDefaultFontName() const { return m_tables.defaultFontName; }
    int GetDefaultFontSize() const { return m_tables.defaultFontSize; }
    const wxString& GetGuiFontName() const { return m_tables.guiFontName; }
    int GetGuiFontSize() const { return m_tables.guiFontSize; }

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
    // What was read so far; the take operations hand it out piece by piece.
    ResourceTables m_tables;
    // Belongs to the export options once created.
    ExportMethod* m_currentMethod = nullptr;
    std::unique_ptr<Country> m_currentCountry;
    // A shape's or graphic's display name and interior, and its two flags.
    wxString m_displayName;
    wxString m_interior;
    bool m_colored = false;
    bool m_onTop = false;
};
