// One print service's resource archive (a zip file) and what its resource
// description names: texts, colours, skin bitmaps, shape and graphic
// definitions, font settings, export options, countries and the tenant. The
// archive is read on first use, once; an entry's bytes are read only when
// asked for. A missing name never fails: it gives the empty text, the invalid
// colour, a shared blank bitmap or null.
//
// Thread rules: the document loader's thread reads clip-art from the archive
// while the GUI thread uses the store, so m_mutex guards the first load, the
// open archive and its entry index, the bitmap cache, the blank bitmap and
// the icon. The tables read from the description never change after the load;
// the references handed out for them stay valid without the lock.
#pragma once

#include "catalogue/BitmapMap.h"
#include "catalogue/ColorMap.h"
#include "catalogue/ResourceTables.h"
#include "catalogue/ZipEntryMap.h"
#include "render/FontMapping.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <mutex>

class Country;
class ExportOptions;
class FontDefinitionList;
class Mandant;
class Graphic;
class Shape;
class ShapeDefinition;
class wxBitmap;
class wxIcon;
class wxInputStream;
class wxMemoryOutputStream;
class wxZipInputStream;

class ResourceStore
{
public:
    // The archive at databasePath; the origin file at originPath may replace
    // the tenant's id and origin. Nothing is read before the first request.
    ResourceStore(const wxString& databasePath, const wxString& originPath);
    ~ResourceStore();
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // Export options with at least one method, strings, colours, images,
    // countries and a tenant were read. Shapes, graphics and fonts are optional.
    bool IsComplete();

    const wxString& GetString(const wxString& key);
    const wxColour& GetColour(const wxString& name);
    // Never null; the store keeps the bitmap. A missing or undecodable
    // picture gives the blank 32 x 32 bitmap, also on every later request.
    wxBitmap* GetBitmap(const wxString& name);
    // A new in-memory copy of the whole entry, owned by the caller; null when
    // the entry is unknown or cannot be read.
    wxInputStream* OpenStream(const wxString& entryName);
    // Index 0: the application icon made from the bitmap "APPICON"; any other
    // index gives null.
    wxIcon* GetAppIcon(int index);

    Mandant* GetTenant();
    ExportOptions* GetExportOptions();

    // The tenant's font definitions in document order and the font aliases;
    // null when the description had no Fonts section.
    FontDefinitionList* GetFontDefinitions();
    FontMappingMap* GetFontMappings();
    const wxString& GetDefaultFontName();
    int GetDefaultFontSize();
    const wxString& GetGuiFontName();
    int GetGuiFontSize();

    // Country names in document order.
    const wxArrayString& GetCountryNames();
    Country* FindCountry(const wxString& name);

    // Shape names in document order.
    const wxArrayString& GetShapeNames();
    const ShapeDefinition* FindShapeDefinition(const wxString& name);
    const ShapeDefinition* FindGraphicDefinition(const wxString& name);

    // A new shape from the shape's SVG drawing, owned by the caller; null
    // when the name is unknown or its drawing cannot be read. A shape with a
    // readable interior drawing becomes a frame shape. The drawings belong to
    // no one: shapes live as long as the program.
    Shape* CreateShape(const wxString& name);
    // A new clip-art graphic, owned by the caller; null when the name is
    // unknown or its drawing cannot be read.
    std::unique_ptr<Graphic> CreateGraphic(const wxString& name);

private:
    struct DrawingSource;

    // The definition's values and the bytes of its drawings; false when the
    // name is unknown or the drawing's entry cannot be read. Takes m_mutex.
    bool ReadDrawings(bool graphic, const wxString& name, DrawingSource& source);
    // Takes m_mutex and loads the archive when that was not tried yet.
    std::unique_lock<std::mutex> LockLoaded();
    // What the description gave, after the load.
    const ResourceTables& Tables();
    // The following run with m_mutex held.
    void EnsureLoaded();
    void ReadEntryIndex();
    void ReadDescription(wxInputStream& stream);
    void ApplyOriginFile();
    wxInputStream* OpenEntry(const wxString& entryName);
    // Appends the entry's whole bytes; false when it is unknown or unreadable.
    bool ReadEntry(const wxString& entryName, wxMemoryOutputStream& bytes);
    wxBitmap* FindBitmap(const wxString& name);
    wxBitmap* DecodeBitmap(const wxString& name);
    wxBitmap* BlankBitmap();

    const wxString m_databasePath;
    const wxString m_originPath;
    std::mutex m_mutex;
    bool m_loaded = false;
    std::unique_ptr<wxZipInputStream> m_archive;
    ZipEntryMap m_entries;
    ResourceTables m_tables;
    // Not owning: a name that gave no picture shares the blank bitmap.
    BitmapMap m_bitmaps;
    std::unique_ptr<wxBitmap> m_blankBitmap;
    std::unique_ptr<wxIcon> m_appIcon;
};
