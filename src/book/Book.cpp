/*
 * Implements the book. The constructor stamps the creation time, the folder list grows on demand,
 * and page and spine creation go through the root. Each whole-document operation builds one
 * visitor and lets the root walk it over the tree. Write emits the Book element with its
 * namespace, format version, layout hash and creator attributes, then the folders, the customer
 * record and the tree, through a saver bound to the packager.
 */
#include "book/Book.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/persistence/BookPackager.h"
#include "book/persistence/BookSaver.h"
#include "book/visitors/BookFontChecker.h"
#include "book/visitors/BookImageChecker.h"
#include "book/visitors/BookImageFinder.h"
#include "book/visitors/BookImageFitter.h"
#include "book/visitors/BookImageRefresher.h"
#include "book/visitors/BookNormalizer.h"
#include "book/visitors/BookPathReplacer.h"
#include "book/visitors/BookValidator.h"
#include "book/visitors/EmptyFacingPageFinder.h"
#include "book/visitors/EmptyPageFinder.h"
#include "catalogue/AttributeList.h"
#include "catalogue/Cover.h"
#include "foundation/FileUtils.h"
#include "foundation/Version.h"
#include "foundation/XMLWriter.h"
#include "render/ImageProxyFactory.h"

#include <wx/datetime.h>

namespace {

const wchar_t* const kBookNamespace = L"http://www.lorvanta.de/schema/lorvanta/book";

} // namespace

Book::Book(BookRoot* root, ImageProxyFactory* imageProxyFactory, const wxString& templateHash)
    : m_imageProxyFactory(imageProxyFactory), m_root(root), m_templateHash(templateHash),
      m_creationTime(wxDateTime::Now().GetTicks())
{
}

Book::~Book() = default;

wxString Book::GetFolder(size_t index) const
{
    return index < m_folders.GetCount() ? m_folders[index] : wxString();
}

void Book::SetFolder(size_t index, const wxString& path)
{
    if (index < m_folders.GetCount()) {
        m_folders[index] = path;
        return;
    }
    // Example: with 2 folders, SetFolder(4, p) first adds 2 empty entries at indices 2 and 3, and
    // p then lands at index 4.
    m_folders.Add(wxString(), index - m_folders.GetCount());
    m_folders.Add(path);
}

ImageProxy* Book::CreateImageProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type)
{
    return m_imageProxyFactory->GetProxy(MakeAbsolutePath(fileName), originalFileName, type);
}

BookPage* Book::CreatePage()
{
    return new BookPage(*m_root);
}

unsigned Book::AppendPages(unsigned count)
{
    unsigned added = 0;
    for (; added < count; ++added) {
        // The unique_ptr deletes a page the root refuses, and release hands the page over only
        // once AddPage took it. The first refusal ends the loop, so the count tells how many pages
        // were kept.
        std::unique_ptr<BookPage> page(CreatePage());
        if (!m_root->AddPage(page.get()))
            break;
        page.release();
    }
    return added;
}

Spine* Book::CreateSpine()
{
    // The spine variant follows the root's page count at the time of this call.
    return new Spine(*m_root, m_root->GetCover().FindSpineVariant(m_root->GetPageCount()));
}

bool Book::Write(XMLWriter& writer, BookPackager& packager)
{
    BookSaver saver(writer, packager);
    AttributeList attributes;
    attributes.Add(L"xmlns", kBookNamespace)
        .Add(L"version", 2)
        .Add(L"hash", m_templateHash)
        .Add(L"creatorName", packager.GetCreatorName())
        .Add(L"creatorVersion", packager.GetCreatorVersion())
        .Add(L"creatorPlatform", GetPlatformName(GetPlatformId()));
    writer.StartElement(L"Book", attributes.Get(), false);
    // The last argument marks the element as empty, so with no folders it closes itself and no
    // EndElement may follow.
    writer.StartElement(L"Folders", nullptr, m_folders.IsEmpty());
    if (!m_folders.IsEmpty()) {
        for (const wxString& folder : m_folders)
            writer.WriteElement(L"Folder", nullptr, folder.wc_str());
        writer.EndElement(L"Folders");
    }
    // Only the customer record's result is returned; whatever the saver meets in the tree goes to
    // the packager.
    const bool written = m_customerData.WriteXML(writer);
    m_root->Accept(saver);
    writer.EndElement(L"Book");
    return written;
}

void Book::Normalize()
{
    BookNormalizer normalizer(*m_root);
    m_root->Accept(normalizer);
}

bool Book::Validate()
{
    BookValidator validator;
    m_root->Accept(validator);
    return validator.IsValid();
}

std::unique_ptr<wxArrayInt> Book::FindEmptyPages()
{
    auto pages = std::make_unique<wxArrayInt>();
    // Joined spreads are searched with the facing-page finder, and other layouts page by page.
    if (m_root->HasJoinedSpreads()) {
        EmptyFacingPageFinder finder(*m_root, *pages);
        m_root->Accept(finder);
    } else {
        EmptyPageFinder finder(*m_root, *pages);
        m_root->Accept(finder);
    }
    // An empty result becomes null, so callers test the pointer rather than the count.
    if (pages->IsEmpty())
        return nullptr;
    return pages;
}

void Book::CollectImages()
{
    // The list is cleared first so it holds only what this walk finds, and it is sorted afterwards
    // for the getter's order.
    m_imageNames.Clear();
    BookImageFinder finder(m_imageNames);
    m_root->Accept(finder);
    m_imageNames.Sort();
}

void Book::CheckImages(wxArrayString* missing, wxArrayString* changed)
{
    BookImageChecker checker(missing, changed);
    m_root->Accept(checker);
}

void Book::FitImages()
{
    BookImageFitter fitter;
    m_root->Accept(fitter);
}

void Book::ReplaceImagePath(const wxString& oldPrefix, const wxString& newPrefix)
{
    BookPathReplacer replacer(*this, oldPrefix, newPrefix);
    m_root->Accept(replacer);
}

void Book::RefreshImages(FileExistenceCache* files)
{
    BookImageRefresher refresher(files);
    m_root->Accept(refresher);
}

void Book::CollectFonts(wxArrayString& fonts)
{
    BookFontChecker checker(fonts);
    m_root->Accept(checker);
}
