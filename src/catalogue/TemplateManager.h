// The one holder of the design-template packages the program knows: it merges
// the remote index (what the print service offers) and the local index (what
// is installed) into one map by name, knows where a package's files live in
// the templates folder, answers the pickers' and the wizard's queries and
// writes the local index back. GUI thread only.
#pragma once

#include "catalogue/TemplateBackgroundList.h"
#include "catalogue/TemplateBookList.h"
#include "catalogue/TemplateObjectList.h"
#include "foundation/StringSet.h"

#include <wx/string.h>

#include <memory>

class BitmapMap;
class TemplateMap;
class TemplateObject;
class TemplatePackage;
class TemplateVisitor;
class wxBitmap;

class TemplateManager
{
public:
    // The templates folder gets a trailing separator when it has none.
    TemplateManager(const wxString& localIndexPath, const wxString& remoteIndexPath,
                    const wxString& templatesFolder);
    ~TemplateManager();
    TemplateManager(const TemplateManager&) = delete;
    TemplateManager& operator=(const TemplateManager&) = delete;

    // Reads both indexes anew. Every package and object pointer handed out
    // before becomes invalid. Always true; unreadable indexes add nothing.
    bool Reload();
    // Reads the downloaded remote index; only when it reads is it written
    // over the remote index file (whole or not at all) and both indexes read
    // anew. Otherwise file and packages stay as they were and the result is
    // false. The downloaded file is left to the caller.
    bool ReplaceRemoteIndex(const wxString& downloaded);
    // Replaces the local index with the installed packages; false when the
    // file could not be written completely (the old one is then kept).
    bool SaveLocalIndex();
    // Walks every package in key order.
    void Accept(TemplateVisitor& visitor);

    TemplatePackage* FindPackage(const wxString& name) const;
    // The object whose file this is: the package named like the path's last
    // folder, the object named like its file name; null when either is unknown.
    TemplateObject* FindObjectByFile(const wxString& path) const;

    // The template books made for the document's page layout and cover (its
    // product root gives both), sorted by display name ignoring case. The
    // lists of these queries belong to the caller and do not own their
    // entries. The document is a Book; the form is a template because the
    // document model is built on top of this library.
    template <class BookT>
    std::unique_ptr<TemplateBookList> MatchingBooks(const BookT& book)
    {
        return MatchingBooks(book.GetRoot().GetPageLayout().GetName(), book.GetRoot().GetCover().GetName());
    }
    // The same for a page layout and cover given by name.
    std::unique_ptr<TemplateBookList> MatchingBooks(const wxString& layout, const wxString& cover);
    // For every package without books, its first background made for one of
    // the layouts; sorted by package display name, then background display
    // name, both ignoring case.
    std::unique_ptr<TemplateBackgroundList> BackgroundPackages(const StringSet& layouts);
    // The entries of the list whose preview picture is named but not on disk,
    // in list order.
    std::unique_ptr<TemplateObjectList> MissingBookPreviews(const TemplateBookList& books);
    std::unique_ptr<TemplateObjectList> MissingBackgroundPreviews(const TemplateBackgroundList& backgrounds);

    // The package's folder, ending with a separator; created (with its
    // parents) when missing. Empty when the package's name could lead
    // outside the templates folder.
    wxString PackageDirectory(const TemplatePackage& package);
    // Where the object's file and its preview picture live; nothing is
    // created. Empty when a name could lead outside the templates folder.
    wxString ObjectFilePath(const TemplateObject& object) const;
    wxString PreviewFilePath(const TemplateObject& object) const;
    // The object's preview picture, loaded once and then kept; null (and
    // tried again next time) when the file is missing or cannot be decoded.
    wxBitmap* PreviewBitmap(const TemplateObject& object);

    // Marks the package of that name installed, modified now.
    void MarkInstalled(const TemplatePackage& package);
    // True when every object file of the package of that name is on disk;
    // otherwise the package is marked as not installed. False for an unknown
    // package.
    bool ValidatePackage(const TemplatePackage& package);

    const wxString& GetTemplatesFolder() const { return m_templatesFolder; }

private:
    void ReadIndex(const wxString& path, bool local);
    // folder + name of the package [+ separator + file]; empty when a name is
    // not a single path component.
    wxString PackagePath(const TemplatePackage* package, const wxString& file) const;

    wxString m_localIndexPath;
    wxString m_remoteIndexPath;
    wxString m_templatesFolder;
    std::unique_ptr<TemplateMap> m_packages;
    std::unique_ptr<BitmapMap> m_previews;
};
