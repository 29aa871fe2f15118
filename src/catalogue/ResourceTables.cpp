/*
 * Moves the collections a resource reader produced into one record that owns them, together with
 * the reader's default and GUI font settings.
 */
#include "catalogue/ResourceTables.h"

#include "catalogue/CountryMap.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ShapeDefinitionMap.h"

// Defaulted here rather than in the header, where several collection types are only declared,
// because the unique pointers need complete types to destroy them.
ResourceTables::ResourceTables() = default;

ResourceTables::~ResourceTables() = default;

ResourceTables::ResourceTables(ResourceTables&&) noexcept = default;

ResourceTables& ResourceTables::operator=(ResourceTables&&) noexcept = default;

void ResourceTables::TakeFrom(ResourceParser& reader)
{
    // Each reset frees whatever the record held before, so a second TakeFrom replaces the earlier
    // tables rather than merging with them.
    strings.reset(reader.TakeStrings());
    colours.reset(reader.TakeColours());
    images.reset(reader.TakeImages());
    shapes.reset(reader.TakeShapes());
    graphics.reset(reader.TakeGraphics());
    exportOptions.reset(reader.TakeExportOptions());
    countries.reset(reader.TakeCountries());
    tenant.reset(reader.TakeTenant());
    defaultFontName = reader.GetDefaultFontName();
    defaultFontSize = reader.GetDefaultFontSize();
    guiFontName = reader.GetGuiFontName();
    guiFontSize = reader.GetGuiFontSize();
}
