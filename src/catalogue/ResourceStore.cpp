#include "catalogue/ResourceStore.h"

#include "catalogue/Country.h"
#include "catalogue/CountryMap.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "foundation/StatefulParser.h"
#include "foundation/StreamUtils.h"
#include "foundation/TextUtils.h"
#include "render/FontDefinitionList.h"
#include "render/AGGSVGBorderShape.h"
#include "render/AGGSVGGraphic.h"
#include "render/AGGSVGShape.h"
#include "render/LoadSVG.h"

#include <wx/bitmap.h>
#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <limits>

namespace {
const wxString kDescriptionEntry = "resource.xml";
const wxString kIconName = "APPICON";
const int kBlankBitmapSize = 32;
const size_t kMaxOriginLength = 31;
// The origin file holds two short words; anything beyond this is not read.
const size_t kOriginFileLimit = 4096;
// Far above any picture, drawing or description an archive holds: an entry
// that declares more is taken for damaged rather than inflated into memory.
const wxFileOffset kMaxEntrySize = 64 * 1024 * 1024;

// The leading decimal digits of word as an unsigned 32-bit number; 0 when it
// starts with none, the largest value when it does not fit.
unsigned long LeadingNumber(const wxString& word)
{
    unsigned long long value = 0;
    for (wxUniChar c : word) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c.GetValue() - '0');
        if (value > 0xFFFFFFFFull)
            return 0xFFFFFFFFul;
    }
    return static_cast<unsigned long>(value);
}

// The drawing in an entry's bytes, or null when they are no readable SVG.
AGGPathRenderer* ParseDrawing(const wxMemoryOutputStream& bytes)
{
    const wxFileOffset length = bytes.GetLength();
    if (length <= 0 || length > std::numeric_limits<int>::max())
        return nullptr;
    const wxStreamBuffer* buffer = bytes.GetOutputStreamBuffer();
    return LoadSVG(static_cast<const char*>(buffer->GetBufferStart()), static_cast<int>(length));
}

// The tenant id and origin of the origin file: two words separated by
// blanks, tabs or line ends. False when the file cannot be read.
bool ReadOriginFile(const wxString& path, unsigned long& id, wxString& origin)
{
    wxFFile file;
    if (!wxFileExists(path) || !file.Open(path, "rb"))
        return false;
    char buffer[kOriginFileLimit];
    const size_t length = file.Read(buffer, sizeof buffer);
    wxConvAuto conversion;
    const wxString text(buffer, conversion, length);
    wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
    id = LeadingNumber(words.GetNextToken());
    origin = words.GetNextToken();
    return true;
}
}

ResourceStore::ResourceStore(const wxString& databasePath, const wxString& originPath)
    : m_databasePath(databasePath), m_originPath(originPath)
{
}

ResourceStore::~ResourceStore()
{
    // Names that gave no picture share the blank bitmap; it is deleted once.
    for (size_t i = 0; i < m_bitmaps.GetCount(); ++i) {
        wxBitmap* bitmap = m_bitmaps.GetAt(i);
        if (bitmap != m_blankBitmap.get())
            delete bitmap;
    }
    // The archive is closed before the entries that refer to it.
    m_archive.reset();
    m_entries.Clear();
}

std::unique_lock<std::mutex> ResourceStore::LockLoaded()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    EnsureLoaded();
    return lock;
}

const ResourceTables& ResourceStore::Tables()
{
    // The lock orders this thread after the load; the tables never change
    // afterwards, so they are read without it.
    LockLoaded();
    return m_tables;
}

void ResourceStore::EnsureLoaded()
{
    if (m_loaded)
        return;
    // The load is attempted once, whether or not it succeeds.
    m_loaded = true;
    m_entries.SetOwnsValues(true);
    wxLogNull quiet;
    wxFFileInputStream* file = new wxFFileInputStream(m_databasePath);
    m_archive.reset(new wxZipInputStream(file));
    if (!file->IsOk())
        return;
    ReadEntryIndex();
    std::unique_ptr<wxInputStream> description(OpenEntry(kDescriptionEntry));
    if (description)
        ReadDescription(*description);
}

void ResourceStore::ReadEntryIndex()
{
    // A later entry of the same name replaces the earlier one in its place.
    while (wxZipEntry* entry = m_archive->GetNextEntry()) {
        if (entry->IsDir()) {
            delete entry;
            continue;
        }
        m_entries.Put(entry->GetInternalName(), entry);
    }
}

void ResourceStore::ReadDescription(wxInputStream& stream)
{
    ResourceParser reader;
    StatefulParser parser(&reader);
    if (!parser.Parse(stream))
        return;
    m_tables.TakeFrom(reader);
    if (m_tables.tenant)
        ApplyOriginFile();
}

void ResourceStore::ApplyOriginFile()
{
    unsigned long id = 0;
    wxString origin;
    if (!ReadOriginFile(m_originPath, id, origin))
        return;
    if (id == 0 || origin.empty() || origin.length() > kMaxOriginLength)
        return;
    const Mandant& old = *m_tables.tenant;
    Mandant* replacement = new Mandant(static_cast<int>(id), old.GetName(), origin, old.GetUpdateURL(),
                                       old.GetPriceURL(), old.GetCouponURL(), old.GetTemplateURL());
    replacement->SetDisplayName(old.GetDisplayName());
    m_tables.tenant.reset(replacement);
}

bool ResourceStore::ReadEntry(const wxString& entryName, wxMemoryOutputStream& bytes)
{
    wxZipEntry* entry = m_entries.Get(entryName);
    if (!entry)
        return false;
    const wxFileOffset declared = entry->GetSize();
    if (declared < 0 || declared > kMaxEntrySize)
        return false;
    wxLogNull quiet;
    // A damaged entry read before leaves the archive stream in its error
    // state; every entry is opened afresh.
    m_archive->Reset();
    if (!m_archive->OpenEntry(*entry))
        return false;
    // Reading stops at one byte past the declared size: data that inflates to
    // more is damaged, however much more it would give.
    const std::uint64_t limit = static_cast<std::uint64_t>(declared) + 1;
    const std::uint64_t copied = CopyStream(*m_archive, bytes, limit);
    // A damaged entry (bad data or checksum) ends in a read error, not at its end.
    const bool complete = copied < limit && m_archive->GetLastError() == wxSTREAM_EOF;
    m_archive->CloseEntry();
    return complete;
}

wxInputStream* ResourceStore::OpenEntry(const wxString& entryName)
{
    wxMemoryOutputStream bytes;
    if (!ReadEntry(entryName, bytes))
        return nullptr;
    return new wxMemoryInputStream(bytes);
}

bool ResourceStore::IsComplete()
{
    const ResourceTables& t = Tables();
    return t.exportOptions && t.exportOptions->GetMethodCount() > 0 && t.images && t.strings && t.colours &&
           t.countries && t.tenant;
}

const wxString& ResourceStore::GetString(const wxString& key)
{
    static const wxString empty;
    const StringMap* strings = Tables().strings.get();
    if (!strings)
        return empty;
    StringMap::const_iterator it = strings->find(key);
    return it == strings->end() ? empty : it->second;
}

const wxColour& ResourceStore::GetColour(const wxString& name)
{
    static const wxColour none;
    const ColorMap* colours = Tables().colours.get();
    if (!colours)
        return none;
    ColorMap::const_iterator it = colours->find(name);
    return it == colours->end() ? none : it->second;
}

wxBitmap* ResourceStore::GetBitmap(const wxString& name)
{
    const std::unique_lock<std::mutex> lock = LockLoaded();
    return FindBitmap(name);
}

wxBitmap* ResourceStore::FindBitmap(const wxString& name)
{
    if (wxBitmap* cached = m_bitmaps.Get(name))
        return cached;
    wxBitmap* bitmap = DecodeBitmap(name);
    // A missing or undecodable picture is looked up only once.
    if (!bitmap)
        bitmap = BlankBitmap();
    m_bitmaps.Put(name, bitmap);
    return bitmap;
}

wxBitmap* ResourceStore::DecodeBitmap(const wxString& name)
{
    if (!m_tables.images)
        return nullptr;
    StringMap::const_iterator it = m_tables.images->find(name);
    if (it == m_tables.images->end() || it->second.empty())
        return nullptr;
    std::unique_ptr<wxInputStream> stream(OpenEntry(it->second));
    if (!stream)
        return nullptr;
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(*stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return nullptr;
    return new wxBitmap(image);
}

wxBitmap* ResourceStore::BlankBitmap()
{
    if (!m_blankBitmap)
        m_blankBitmap.reset(new wxBitmap(wxImage(kBlankBitmapSize, kBlankBitmapSize, true)));
    return m_blankBitmap.get();
}

wxInputStream* ResourceStore::OpenStream(const wxString& entryName)
{
    const std::unique_lock<std::mutex> lock = LockLoaded();
    return OpenEntry(entryName);
}

wxIcon* ResourceStore::GetAppIcon(int index)
{
    if (index != 0)
        return nullptr;
    const std::unique_lock<std::mutex> lock = LockLoaded();
    if (!m_appIcon) {
        m_appIcon.reset(new wxIcon);
        m_appIcon->CopyFromBitmap(*FindBitmap(kIconName));
    }
    return m_appIcon.get();
}

Mandant* ResourceStore::GetTenant()
{
    return Tables().tenant.get();
}

ExportOptions* ResourceStore::GetExportOptions()
{
    return Tables().exportOptions.get();
}

FontDefinitionList* ResourceStore::GetFontDefinitions()
{
    return Tables().fontDefinitions.get();
}

FontMappingMap* ResourceStore::GetFontMappings()
{
    return Tables().fontMappings.get();
}

const wxString& ResourceStore::GetDefaultFontName()
{
    return Tables().defaultFontName;
}

int ResourceStore::GetDefaultFontSize()
{
    return Tables().defaultFontSize;
}

const wxString& ResourceStore::GetGuiFontName()
{
    return Tables().guiFontName;
}

int ResourceStore::GetGuiFontSize()
{
    return Tables().guiFontSize;
}

const wxArrayString& ResourceStore::GetCountryNames()
{
    const ResourceTables& tables = Tables();
    return tables.countries ? tables.countries->GetKeys() : NoNames();
}

Country* ResourceStore::FindCountry(const wxString& name)
{
    const ResourceTables& tables = Tables();
    return tables.countries ? tables.countries->Get(name) : nullptr;
}

const wxArrayString& ResourceStore::GetShapeNames()
{
    const ResourceTables& tables = Tables();
    return tables.shapes ? tables.shapes->GetKeys() : NoNames();
}

const ShapeDefinition* ResourceStore::FindShapeDefinition(const wxString& name)
{
    const ResourceTables& tables = Tables();
    return tables.shapes ? tables.shapes->Get(name) : nullptr;
}

const ShapeDefinition* ResourceStore::FindGraphicDefinition(const wxString& name)
{
    const ResourceTables& tables = Tables();
    return tables.graphics ? tables.graphics->Get(name) : nullptr;
}

struct ResourceStore::DrawingSource {
    wxString displayName;
    bool colored = false;
    bool onTop = false;
    wxMemoryOutputStream drawing;
    wxMemoryOutputStream interior;
    bool hasInterior = false;
};

bool ResourceStore::ReadDrawings(bool graphic, const wxString& name, DrawingSource& source)
{
    const std::unique_lock<std::mutex> lock = LockLoaded();
    const ShapeDefinitionMap* map = graphic ? m_tables.graphics.get() : m_tables.shapes.get();
    const ShapeDefinition* definition = map ? map->Get(name) : nullptr;
    if (!definition || !ReadEntry(definition->GetFile(), source.drawing))
        return false;
    // Graphics have no interior; their flags are not used.
    if (!graphic && !definition->GetInterior().empty())
        source.hasInterior = ReadEntry(definition->GetInterior(), source.interior);
    source.displayName = definition->GetDisplayName();
    source.colored = definition->IsColored();
    source.onTop = definition->IsOnTop();
    return true;
}

// The drawings are parsed outside the lock, so that the GUI thread is not
// held up while the document loader's thread reads clip-art.
Shape* ResourceStore::CreateShape(const wxString& name)
{
    DrawingSource source;
    if (!ReadDrawings(false, name, source))
        return nullptr;
    AGGPathRenderer* drawing = ParseDrawing(source.drawing);
    if (!drawing)
        return nullptr;
    AGGPathRenderer* interior = source.hasInterior ? ParseDrawing(source.interior) : nullptr;
    Shape* shape = nullptr;
    if (interior)
        shape = new AGGSVGBorderShape(name, drawing, interior, source.colored, source.onTop);
    else
        shape = new AGGSVGShape(name, drawing);
    shape->SetDisplayName(source.displayName);
    return shape;
}

std::unique_ptr<Graphic> ResourceStore::CreateGraphic(const wxString& name)
{
    DrawingSource source;
    if (!ReadDrawings(true, name, source))
        return nullptr;
    AGGPathRenderer* drawing = ParseDrawing(source.drawing);
    if (!drawing)
        return nullptr;
    auto graphic = std::make_unique<AGGSVGGraphic>(name, drawing);
    graphic->SetDisplayName(source.displayName);
    return graphic;
}
