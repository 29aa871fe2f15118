// The document of one product: it owns the product root, the customer record
// that travels with the document and the picture folders the user browsed
// for it, and knows the layout file it was made from. Every whole-document
// operation runs one visitor over the root from here.
//
// Reference counted: the count starts at 1 for the maker, and the release
// that brings it to 0 deletes the book with its whole tree. Books are made
// and changed on the GUI thread, or on the loader or saver thread while the
// GUI thread leaves the book alone.
#pragma once

#include "book/persistence/StoredPictures.h"
#include "catalogue/CustomerData.h"
#include "foundation/RefCounter.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <ctime>
#include <memory>

class BookPackager;
class BookPage;
class BookRoot;
class FileExistenceCache;
class ImageProxy;
class ImageProxyFactory;
class Spine;
class XMLWriter;

class Book : public RefCounter
{
public:
    // Takes over the root, which must not be null. The picture factory is
    // not owned and outlives the book. Empty lists and path, an empty
    // customer record, created now.
    Book(BookRoot* root, ImageProxyFactory* imageProxyFactory, const wxString& templateHash);
    ~Book() override;

    const BookRoot& GetRoot() const { return *m_root; }
    BookRoot& GetRoot() { return *m_root; }
    ImageProxyFactory* GetImageProxyFactory() const { return m_imageProxyFactory; }
    const wxString& GetTemplateHash() const { return m_templateHash; }
    CustomerData& GetCustomerData() { return m_customerData; }
    const CustomerData& GetCustomerData() const { return m_customerData; }

    // The picture folders, one per picture picker; entries may be empty.
    size_t GetFolderCount() const { return m_folders.GetCount(); }
    // Empty past the end.
    wxString GetFolder(size_t index) const;
    // Past the end, empty entries fill up to the index first.
    void SetFolder(size_t index, const wxString& path);
    void ClearFolders() { m_folders.Clear(); }

    // The original file names of the pictures the book uses, sorted, as the
    // last CollectImages found them.
    const wxArrayString& GetImageNames() const { return m_imageNames; }
    // Where the document cache keeps the book; empty until loaded or saved.
    const wxString& GetPath() const { return m_path; }
    void SetPath(const wxString& path) { m_path = path; }
    // A loader or saver thread holds the book: views draw nothing of it and
    // nothing changes it until the flag is cleared. GUI thread only.
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    // What the saves know of the pictures in the image folder: which the
    // document stored there itself and which its undo history holds.
    StoredPictures& GetStoredPictures() { return m_storedPictures; }
    // Seconds since 1970.
    time_t GetCreationTime() const { return m_creationTime; }
    void SetCreationTime(time_t seconds) { m_creationTime = seconds; }

    // The picture factory's proxy of the file, its name made absolute against
    // the working folder; one reference for the caller.
    ImageProxy* CreateImageProxy(const wxString& fileName, const wxString& originalFileName,
                                 wxBitmapType type = wxBITMAP_TYPE_ANY);
    // A new page of the root, not yet inserted; the caller owns it.
    BookPage* CreatePage();
    // Adds count new inner pages at the end, each given its kind by the
    // root; answers how many the root took (a root without inner pages
    // takes none).
    unsigned AppendPages(unsigned count);
    // A new spine of the root with the cover's spine variant for the root's
    // inner page count; the caller owns it.
    Spine* CreateSpine();

    // Writes the whole book file; pictures are stored, and errors collected,
    // through the packager. The result of writing the customer record.
    bool Write(XMLWriter& writer, BookPackager& packager);

    // Moves the content of joined spreads onto their left pages.
    void Normalize();
    // True when every node is valid.
    bool Validate();
    // The numbers of the empty pages in visit order (0 for a cover page);
    // null when no page is empty.
    std::unique_ptr<wxArrayInt> FindEmptyPages();
    // Refills the image names.
    void CollectImages();
    // Appends the file names of pictures that do not load to missing and of
    // pictures whose files changed to changed (re-fitting those); either
    // list may be null.
    void CheckImages(wxArrayString* missing, wxArrayString* changed);
    // Resets crops that no longer fit their pictures.
    void FitImages();
    // Re-points missing pictures below oldPrefix to newPrefix where the file
    // exists there.
    void ReplaceImagePath(const wxString& oldPrefix, const wxString& newPrefix);
    // Every picture re-reads its file time and drops what it cached when the
    // file changed; files, when given, is asked for the files' state.
    void RefreshImages(FileExistenceCache* files = nullptr);
    // Appends the missing font face of every text box that has one.
    void CollectFonts(wxArrayString& fonts);

private:
    ImageProxyFactory* m_imageProxyFactory;
    CustomerData m_customerData;
    std::unique_ptr<BookRoot> m_root;
    wxString m_templateHash;
    wxArrayString m_folders;
    wxArrayString m_imageNames;
    wxString m_path;
    time_t m_creationTime;
    bool m_busy = false;
    StoredPictures m_storedPictures;
};
