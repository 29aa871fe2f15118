#include "book/document/BookDocument.h"

#include "book/Book.h"
#include "book/document/BookCommandProcessor.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(BookDocument, wxDocument);

BookDocument::~BookDocument()
{
    // The commands hold boxes of the book: they go before it.
    delete GetCommandProcessor();
    SetCommandProcessor(nullptr);
    ReleaseContents();
}

void BookDocument::SetBook(Book* book)
{
    ReleaseContents();
    m_book = book;
    if (m_book)
        m_book->CollectImages();
}

void BookDocument::UpdateImageList()
{
    if (m_book)
        m_book->CollectImages();
}

void BookDocument::ReleaseContents()
{
    // The undo history speaks of the book that goes away.
    if (wxCommandProcessor* history = GetCommandProcessor())
        history->ClearCommands();
    m_copyList = ElementList();
    if (m_book)
        m_book->DecRef();
    m_book = nullptr;
}

bool BookDocument::CopyElements(const std::vector<Element*>& elements, const wxPoint& position)
{
    if (elements.empty())
        return false;
    m_copyList = ElementList();
    for (size_t i = 1; i < elements.size(); ++i)
    {
        if (elements[i]->GetOwner() != elements[i - 1]->GetOwner())
        {
            wxMessageBox("Sie können nur Elemente kopieren, die sich auf der selben Buchseite befinden.",
                         wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                         wxTheApp->GetTopWindow());
            return false;
        }
    }
    for (const Element* element : elements)
        m_copyList.Append(element->Clone(nullptr));
    m_copyPosition = position;
    return true;
}

bool BookDocument::DeleteContents()
{
    ReleaseContents();
    return true;
}

wxCommandProcessor* BookDocument::OnCreateCommandProcessor()
{
    return new BookCommandProcessor(this);
}
