/*
 * Keeps one map of template packages, built by reading the remote index and then the local index;
 * when both list a package, the later modification time wins and a tie goes to the local copy.
 * Queries walk that map with visitor finders through Accept, which visits each package in map
 * order. The finders collect their results into lists that do not own the entries, and those lists
 * are then sorted stably. File paths are joined from the templates folder, the package name and a
 * file name, and each name must be a single path component. Preview bitmaps are cached by path in
 * a second map, and Reload replaces the package map, so pointers from earlier queries dangle after
 * it.
 */
#include "catalogue/TemplateManager.h"

#include "catalogue/BackgroundPackageFinder.h"
#include "catalogue/BitmapMap.h"
#include "catalogue/MatchingBookFinder.h"
#include "catalogue/RemoteObjectFinder.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateFileValidator.h"
#include "catalogue/TemplateMap.h"
#include "catalogue/TemplateParser.h"
#include "catalogue/TemplateXMLExport.h"
#include "foundation/AtomicFileWriter.h"
#include "foundation/FileUtils.h"
#include "foundation/PathComponent.h"
#include "foundation/ParseFile.h"
#include "foundation/XMLWriter.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {
// The largest modification time the index has always been able to hold.
const std::int64_t kLastModLimit = 2147483646;

// Sorts a query's list (which does not own its entries) by less.
template <class List, class Less>
void SortList(List& list, Less less)
{
    // Copies the pointers into a vector so std::stable_sort can be used; entries with equal keys
    // keep the order the finder visited them in.
    std::vector<typename List::value_type> entries(list.begin(), list.end());
    std::stable_sort(entries.begin(), entries.end(), less);
    // Clear only drops nodes here, because these query lists were never told to delete their
    // contents, so the objects survive.
    list.Clear();
    for (auto* entry : entries)
        list.Append(entry);
}

// Case-insensitive three-way comparison, negative when a sorts first; for example "apple" against
// "Banana" is negative.
int CompareDisplayNames(const NamedObject& a, const NamedObject& b)
{
    return a.GetDisplayName().CmpNoCase(b.GetDisplayName());
}

// The packages of the index file at path; null when it is missing or does
// not read as an index.
std::unique_ptr<TemplateMap> ReadIndexFile(const wxString& path)
{
    // A missing file yields null without the parser being run, the same answer as an unreadable
    // one.
    if (!wxFileExists(path))
        return nullptr;
    TemplateParser delegate;
    if (!ParseFile(path, &delegate))
        return nullptr;
    // If the file had no Packages element, no map was made and this is null, as for an unreadable
    // file; otherwise the map owns its packages.
    return delegate.TakeMap();
}

// Runs one finder over every entry of a book or background list, so both preview queries share
// this code; the finder appends into missing in list order.
template <class List>
std::unique_ptr<TemplateObjectList> MissingPreviews(TemplateManager& manager, const List& objects)
{
    auto missing = std::make_unique<TemplateObjectList>();
    RemoteObjectFinder finder(manager, *missing);
    for (auto* object : objects)
        object->Accept(finder);
    return missing;
}
}

TemplateManager::TemplateManager(const wxString& localIndexPath, const wxString& remoteIndexPath,
                                 const wxString& templatesFolder)
    : m_localIndexPath(localIndexPath),
      m_remoteIndexPath(remoteIndexPath),
      m_templatesFolder(templatesFolder),
      m_packages(std::make_unique<TemplateMap>()),
      m_previews(std::make_unique<BitmapMap>())
{
    // Both separators are accepted so a Windows-style folder does not get a second one;
    // PackagePath relies on the trailing separator when it appends the package name.
    if (!m_templatesFolder.EndsWith("/") && !m_templatesFolder.EndsWith("\\"))
        m_templatesFolder += "/";
    // Until the first reload the map is empty, and every query answers so.
    m_packages->SetOwnsValues(true);
    // PreviewBitmap returns pointers held by this cache, so callers must not delete them.
    m_previews->SetOwnsValues(true);
}

TemplateManager::~TemplateManager() = default;

bool TemplateManager::Reload()
{
    // A fresh map means a package dropped from both indexes disappears; the old map and its
    // packages are released here.
    m_packages = std::make_unique<TemplateMap>();
    m_packages->SetOwnsValues(true);
    // Remote is read first so the local read can override it on equal lastMod, because ReadIndex
    // keeps the known copy only when it is strictly newer; for example, both at 100 gives the
    // local copy.
    ReadIndex(m_remoteIndexPath, false);
    ReadIndex(m_localIndexPath, true);
    return true;
}

bool TemplateManager::ReplaceRemoteIndex(const wxString& downloaded)
{
    // The download is parsed once only to check that it reads, and that map is thrown away; Reload
    // reads the file again after the copy. A failed copy leaves the old remote index and the
    // packages untouched.
    if (!ReadIndexFile(downloaded) || !CopyFileAtomically(downloaded, m_remoteIndexPath))
        return false;
    return Reload();
}

void TemplateManager::ReadIndex(const wxString& path, bool local)
{
    std::unique_ptr<TemplateMap> read = ReadIndexFile(path);
    if (!read)
        return;
    // Each package moves into the package map or is deleted here.
    read->SetOwnsValues(false);
    for (size_t i = 0; i < read->GetCount(); ++i) {
        TemplatePackage* package = read->GetAt(i);
        // known is what an earlier ReadIndex call of this reload put in, such as the remote copy
        // while the local index is read.
        const TemplatePackage* known = m_packages->Get(read->GetKey(i));
        // The newer copy wins; on a tie the one read later (the local one).
        if (known && known->GetLastMod() > package->GetLastMod()) {
            // For example, remote lastMod 200 and local 150: the local copy is deleted here and
            // the remote one stays, still marked remote.
            delete package;
            continue;
        }
        // The parser creates every package marked remote; only those from the local index are
        // marked installed.
        if (local)
            package->SetRemote(false);
        // Put under an existing key replaces the earlier copy in the merged map.
        m_packages->Put(read->GetKey(i), package);
    }
}

bool TemplateManager::SaveLocalIndex()
{
    // The old index stays in place until the new one is completely on disk.
    AtomicFileWriter file(m_localIndexPath);
    // A null stream means nothing could be opened for writing; nothing is written and the old
    // index stays.
    if (!file.GetStream())
        return false;
    {
        // The block ends the writer's lifetime before Commit, so nothing writes to the stream
        // after the file is committed.
        XMLWriter writer(file.GetStream());
        // Attribute name and value in turn, closed by nullptr.
        const wchar_t* attributes[] = {L"xmlns", TemplateXMLExport::kNamespace, nullptr};
        writer.StartElement(L"Packages", attributes, false);
        TemplateXMLExport exporter(writer);
        for (size_t i = 0; i < m_packages->GetCount(); ++i) {
            TemplatePackage* package = m_packages->GetAt(i);
            // Only installed packages are written; those known only from the remote index come
            // back from the remote file on the next Reload.
            if (!package->IsRemote())
                package->Accept(exporter);
        }
        writer.EndElement(L"Packages");
    }
    return file.Commit();
}

void TemplateManager::Accept(TemplateVisitor& visitor)
{
    // Goes through the map by index, which is the order in which keys were first put in.
    for (size_t i = 0; i < m_packages->GetCount(); ++i)
        m_packages->GetAt(i)->Accept(visitor);
}

TemplatePackage* TemplateManager::FindPackage(const wxString& name) const
{
    return m_packages->Get(name);
}

TemplateObject* TemplateManager::FindObjectByFile(const wxString& path) const
{
    // For example, ".../templates/Summer/cover.jpg" looks up package "Summer" and object
    // "cover.jpg"; a bare file name has no folder and gives null.
    const wxFileName file(path);
    if (file.GetDirCount() == 0)
        return nullptr;
    TemplatePackage* package = FindPackage(file.GetDirs().Last());
    return package ? package->FindObject(file.GetFullName()) : nullptr;
}

std::unique_ptr<TemplateBookList> TemplateManager::MatchingBooks(const wxString& layout, const wxString& cover)
{
    auto books = std::make_unique<TemplateBookList>();
    MatchingBookFinder finder(layout, cover, *books);
    Accept(finder);
    // The sort runs after collection, so ties among equal display names keep the visit order.
    SortList(*books, [](const TemplateBook* a, const TemplateBook* b) { return CompareDisplayNames(*a, *b) < 0; });
    return books;
}

std::unique_ptr<TemplateBackgroundList> TemplateManager::BackgroundPackages(const StringSet& layouts)
{
    auto backgrounds = std::make_unique<TemplateBackgroundList>();
    BackgroundPackageFinder finder(layouts, *backgrounds);
    Accept(finder);
    SortList(*backgrounds, [](const TemplateBackground* a, const TemplateBackground* b) {
        // Package display name first, then the background's own; packages "Autumn" and "beach" put
        // Autumn's backgrounds first, whatever those backgrounds are called.
        const int packages = CompareDisplayNames(*a->GetPackage(), *b->GetPackage());
        return packages != 0 ? packages < 0 : CompareDisplayNames(*a, *b) < 0;
    });
    return backgrounds;
}

std::unique_ptr<TemplateObjectList> TemplateManager::MissingBookPreviews(const TemplateBookList& books)
{
    return MissingPreviews(*this, books);
}

std::unique_ptr<TemplateObjectList> TemplateManager::MissingBackgroundPreviews(
    const TemplateBackgroundList& backgrounds)
{
    return MissingPreviews(*this, backgrounds);
}

wxString TemplateManager::PackagePath(const TemplatePackage* package, const wxString& file) const
{
    // Names come from a downloaded index: each must stay one entry of the
    // folder it is put in, or the path would leave the templates folder.
    if (!package || !IsSinglePathComponent(package->GetName()))
        return wxString();
    // An empty file means the package folder itself, a path ending in a separator; folder "/t/",
    // package "Summer" and file "a.jpg" give "/t/Summer/a.jpg".
    if (!file.empty() && !IsSinglePathComponent(file))
        return wxString();
    return m_templatesFolder + package->GetName() + "/" + file;
}

wxString TemplateManager::PackageDirectory(const TemplatePackage& package)
{
    // Empty when the name fails the check, so no folder is created for it.
    const wxString folder = PackagePath(&package, wxString());
    if (!folder.empty() && !wxDirExists(folder)) {
        // wxLogNull silences wx log messages while it is alive, so a failed Mkdir shows nothing;
        // the folder path is returned either way.
        wxLogNull quiet;
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    }
    return folder;
}

wxString TemplateManager::ObjectFilePath(const TemplateObject& object) const
{
    // An empty object name would produce the package folder's path, so it is answered with an
    // empty path instead.
    return object.GetName().empty() ? wxString() : PackagePath(object.GetPackage(), object.GetName());
}

wxString TemplateManager::PreviewFilePath(const TemplateObject& object) const
{
    // An object without a preview gives an empty path, which PreviewBitmap treats as no picture.
    return object.GetPreviewImage().empty() ? wxString() : PackagePath(object.GetPackage(), object.GetPreviewImage());
}

wxBitmap* TemplateManager::PreviewBitmap(const TemplateObject& object)
{
    const wxString path = PreviewFilePath(object);
    if (path.empty())
        return nullptr;
    // The cache is keyed by full path, so objects naming the same preview file share one bitmap.
    if (wxBitmap* cached = m_previews->Get(path))
        return cached;
    // A missing file is not cached, so a preview downloaded later is found on the next call.
    if (!wxFileExists(path))
        return nullptr;
    // Silences wx messages while decoding, so an undecodable file only yields null.
    wxLogNull quiet;
    auto bitmap = std::make_unique<wxBitmap>(path, wxBITMAP_TYPE_ANY);
    if (!bitmap->IsOk())
        return nullptr;
    // The cache now holds the bitmap; release() stops the unique_ptr from deleting what the map
    // holds, and the same pointer is returned.
    m_previews->Put(path, bitmap.get());
    return bitmap.release();
}

void TemplateManager::MarkInstalled(const TemplatePackage& package)
{
    TemplatePackage* known = FindPackage(package.GetName());
    if (!known)
        return;
    // time() can fail with -1; values outside 0 to kLastModLimit are stored as -1 rather than a
    // value the index could not hold.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    known->SetRemote(false);
    known->SetLastMod(now < 0 || now > kLastModLimit ? -1 : now);
}

bool TemplateManager::ValidatePackage(const TemplatePackage& package)
{
    // Works on the stored package of that name, not on the argument, which may be a different
    // instance with the same name.
    TemplatePackage* known = FindPackage(package.GetName());
    if (!known)
        return false;
    TemplateFileValidator validator(*this);
    known->Accept(validator);
    // A package with any file missing falls back to remote, so the next SaveLocalIndex leaves it
    // out.
    if (!validator.IsValid())
        known->SetRemote(true);
    return validator.IsValid();
}
