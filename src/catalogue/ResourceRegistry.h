// The program-wide store of the print service's resource archive
// "resource.db", opened by bare name relative to the current folder (start-up
// makes that the executable's folder) and read on first use. Every lookup
// answers; a missing name gives the empty text, the invalid colour, the shared
// blank bitmap or null. Safe to call from the document loader's thread as well
// as from the GUI thread (see ResourceStore).
#pragma once

#include "catalogue/DataFile.h"
#include "render/FontMapping.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

class Country;
class ExportOptions;
class FontDefinitionList;
class Graphic;
class Mandant;
class ResourceStore;
class Shape;
class wxBitmap;
class wxColour;
class wxIcon;
class wxInputStream;

class ResourceRegistry
{
public:
    // Start-up stops when this is false: export options with at least one
    // method, strings, colours, images, countries and a tenant are required.
    static bool IsComplete();

    static const wxString& GetString(const wxString& key);
    static const wxColour& GetColour(const wxString& name);
    // Never null; the registry keeps the bitmap for the rest of the run.
    static wxBitmap* GetBitmap(const wxString& name);
    // A new in-memory copy of an archive entry, owned by the caller; or null.
    static wxInputStream* OpenStream(const wxString& entryName);
    // Index 0 gives the application icon; any other index null.
    static wxIcon* GetAppIcon(int index);

    static Mandant* GetTenant();
    static ExportOptions* GetExportOptions();

    // Null when the description had no Fonts section.
    static FontDefinitionList* GetFontDefinitions();
    static FontMappingMap* GetFontMappings();
    static const wxString& GetDefaultFontName();
    static int GetDefaultFontSize();
    static const wxString& GetGuiFontName();
    static int GetGuiFontSize();

    static const wxArrayString& GetCountryNames();
    static Country* FindCountry(const wxString& name);
    static const wxArrayString& GetShapeNames();
    // A new shape or clip-art graphic made from its SVG drawing, owned by the
    // caller; null when the name is unknown or its drawing unreadable.
    static Shape* CreateShape(const wxString& name);
    static std::unique_ptr<Graphic> CreateGraphic(const wxString& name);
    // Start-up step: the system font folders and the tenant's font folder
    // beside the program folder become the font folders, the tenant's fonts
    // and aliases are registered, and its default font is set.
    static void RegisterResourceFonts();
    // Start-up step: registers every resource shape that can be made under
    // "shape" and its name in the object directory, after the built-in
    // shapes, so that a resource shape replaces a built-in one of its name.
    static void RegisterResourceShapes();

    // The bare name of a data file or folder; does not load the archive.
    static const wxString& DataFileName(DataFile index);

private:
    // The program-wide store behind these operations.
    static ResourceStore& GetStore();
};
