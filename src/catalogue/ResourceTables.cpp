#include "catalogue/ResourceTables.h"

#include "catalogue/CountryMap.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "render/FontDefinitionList.h"

void FontMappingMapDeleter::operator()(FontMappingMap* mappings) const
{
    for (FontMappingMap::value_type& mapping : *mappings)
        delete mapping.second;
    delete mappings;
}

ResourceTables::ResourceTables() = default;

ResourceTables::~ResourceTables() = default;

ResourceTables::ResourceTables(ResourceTables&&) noexcept = default;

ResourceTables& ResourceTables::operator=(ResourceTables&&) noexcept = default;

void ResourceTables::TakeFrom(ResourceParser& reader)
{
    strings.reset(reader.TakeStrings());
    colours.reset(reader.TakeColours());
    images.reset(reader.TakeImages());
    shapes.reset(reader.TakeShapes());
    graphics.reset(reader.TakeGraphics());
    fontDefinitions.reset(reader.TakeFontDefinitions());
    fontMappings.reset(reader.TakeFontMappings());
    exportOptions.reset(reader.TakeExportOptions());
    countries.reset(reader.TakeCountries());
    tenant.reset(reader.TakeTenant());
    defaultFontName = reader.GetDefaultFontName();
    defaultFontSize = reader.GetDefaultFontSize();
    guiFontName = reader.GetGuiFontName();
    guiFontSize = reader.GetGuiFontSize();
}
