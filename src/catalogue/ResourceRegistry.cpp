#include "catalogue/ResourceRegistry.h"

#include "catalogue/ResourceStore.h"
#include "foundation/FileUtils.h"
#include "render/BuiltinObjects.h"
#include "render/FontDefinitionList.h"
#include "render/FontRegistry.h"
#include "render/Graphic.h"
#include "render/Shape.h"

ResourceStore& ResourceRegistry::GetStore()
{
    // Made on first use (the language guards the construction against two
    // threads) and kept until the process ends: bitmaps and the archive are
    // never freed before exit.
    static ResourceStore* store = new ResourceStore(DataFileName(DataFile::ResourceDatabase),
                                                    DataFileName(DataFile::OriginFile));
    return *store;
}

const wxString& ResourceRegistry::DataFileName(DataFile index)
{
    // Indexed by DataFile; index 4 is not used.
    static const wxString names[] = {
        "resource.db",
        "resource.xml",
        "layout.xml",
        "lorvanta.xml",
        wxString(),
        "lorvanta-cache7.xml",
        "update.xml",
        "../Resources/Fonts",
        "origin.db",
        "lorvanta-tcache.xml",
        "lorvanta-templates.xml",
        "Lorvanta-Vorlagen",
    };
    return names[static_cast<int>(index)];
}

bool ResourceRegistry::IsComplete()
{
    return GetStore().IsComplete();
}

const wxString& ResourceRegistry::GetString(const wxString& key)
{
    return GetStore().GetString(key);
}

const wxColour& ResourceRegistry::GetColour(const wxString& name)
{
    return GetStore().GetColour(name);
}

wxBitmap* ResourceRegistry::GetBitmap(const wxString& name)
{
    return GetStore().GetBitmap(name);
}

wxInputStream* ResourceRegistry::OpenStream(const wxString& entryName)
{
    return GetStore().OpenStream(entryName);
}

wxIcon* ResourceRegistry::GetAppIcon(int index)
{
    return GetStore().GetAppIcon(index);
}

Mandant* ResourceRegistry::GetTenant()
{
    return GetStore().GetTenant();
}

ExportOptions* ResourceRegistry::GetExportOptions()
{
    return GetStore().GetExportOptions();
}

FontDefinitionList* ResourceRegistry::GetFontDefinitions()
{
    return GetStore().GetFontDefinitions();
}

FontMappingMap* ResourceRegistry::GetFontMappings()
{
    return GetStore().GetFontMappings();
}

const wxString& ResourceRegistry::GetDefaultFontName()
{
    return GetStore().GetDefaultFontName();
}

int ResourceRegistry::GetDefaultFontSize()
{
    return GetStore().GetDefaultFontSize();
}

const wxString& ResourceRegistry::GetGuiFontName()
{
    return GetStore().GetGuiFontName();
}

int ResourceRegistry::GetGuiFontSize()
{
    return GetStore().GetGuiFontSize();
}

const wxArrayString& ResourceRegistry::GetCountryNames()
{
    return GetStore().GetCountryNames();
}

Country* ResourceRegistry::FindCountry(const wxString& name)
{
    return GetStore().FindCountry(name);
}

const wxArrayString& ResourceRegistry::GetShapeNames()
{
    return GetStore().GetShapeNames();
}

Shape* ResourceRegistry::CreateShape(const wxString& name)
{
    return GetStore().CreateShape(name);
}

std::unique_ptr<Graphic> ResourceRegistry::CreateGraphic(const wxString& name)
{
    return GetStore().CreateGraphic(name);
}

void ResourceRegistry::RegisterResourceFonts()
{
    // The tenant's folder is relative to the current folder: the Resources
    // folder beside the program folder.
    wxArrayString folders = GetFontFolders();
    folders.Add(DataFileName(DataFile::FontsFolder));
    SetFontFolders(folders);
    const FontDefinitionList* definitions = GetFontDefinitions();
    if (definitions && !definitions->IsEmpty()) {
        const FontMappingMap* mappings = GetFontMappings();
        RegisterFonts(*definitions, mappings ? *mappings : FontMappingMap());
    }
    // A default face that could not be registered leaves the default font as it was.
    if (GetDefaultFontSize() != 0)
        SetDefaultFont(GetDefaultFontName(), GetDefaultFontSize());
}

void ResourceRegistry::RegisterResourceShapes()
{
    const wxArrayString names = GetShapeNames();
    for (const wxString& name : names) {
        // A name whose drawing cannot be read is left out without a message.
        if (Shape* shape = CreateShape(name))
            RegisterShape(shape);
    }
}
