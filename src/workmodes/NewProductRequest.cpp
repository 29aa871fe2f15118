#include "workmodes/NewProductRequest.h"

#include "book/ApplicationShell.h"
#include "book/BookFactory.h"
#include "book/persistence/BookFiles.h"

#include <algorithm>
#include <limits>

Book* NewProductRequest::CreateDocument()
{
    ReleaseDocument();
    const ApplicationShell* shell = ApplicationShell::Get();
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    if (!factory)
        return nullptr;
    const uint64_t pages = m_pageCountFromPictures ? 0 : m_pageCount;
    const auto count = static_cast<unsigned>(std::min<uint64_t>(pages, std::numeric_limits<unsigned>::max()));
    m_document = factory->CreateBook(m_pageLayout, m_layoutVariant, m_cover, count);
    return m_document;
}

void NewProductRequest::ReleaseDocument()
{
    if (!m_document)
        return;
    ReleaseBook(m_document);
    m_document = nullptr;
}

// The held document goes only once the template is there: the template
// pages go back to it when the chosen template cannot be loaded.
Book* NewProductRequest::LoadTemplate(const wxString& path)
{
    Book* loaded = LoadBook(path);
    if (!loaded)
        return nullptr;
    ReleaseDocument();
    m_document = loaded;
    return m_document;
}
