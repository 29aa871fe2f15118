// Everything a reading of the resource description gave, in one record: the
// collections taken from the reader (each null when its section was absent)
// and the font settings.
#pragma once

#include "catalogue/ColorMap.h"
#include "foundation/StringMap.h"

#include <wx/string.h>

#include <memory>

class CountryMap;
class ExportOptions;
class Mandant;
class ResourceParser;
class ShapeDefinitionMap;

struct ResourceTables {
    ResourceTables();
    ~ResourceTables();
    ResourceTables(ResourceTables&&) noexcept;
    ResourceTables& operator=(ResourceTables&&) noexcept;

    // Takes every collection and the font settings from the reader, in the
    // order strings, colours, images, shapes, graphics, export options,
    // countries, tenant.
    void TakeFrom(ResourceParser& reader);

    std::unique_ptr<StringMap> strings;
    std::unique_ptr<ColorMap> colours;
    std::unique_ptr<StringMap> images;
    std::unique_ptr<ShapeDefinitionMap> shapes;
    std::unique_ptr<ShapeDefinitionMap> graphics;
    std::unique_ptr<ExportOptions> exportOptions;
    std::unique_ptr<CountryMap> countries;
    std::unique_ptr<Mandant> tenant;
    wxString defaultFontName;
    int defaultFontSize = 0;
    wxString guiFontName;
    int guiFontSize = 0;
};
