// The document of the toolkit's document/view framework: it holds the open
// product's book and the element copy list that copy and paste use. Its
// command processor is the undo history of the editor.
#pragma once

#include "book/elements/ElementList.h"

#include <wx/docview.h>
#include <wx/gdicmn.h>

class Book;

class BookDocument : public wxDocument
{
public:
    BookDocument() = default;
    ~BookDocument() override;

    // Null when the document holds no book.
    Book* GetBook() const { return m_book; }
    // Releases the current book and empties the copy list, then takes the
    // caller's reference of the given book (which may be null).
    void SetBook(Book* book);

    // Collects the picture names of the book again after a command changed
    // which pictures it uses.
    void UpdateImageList();

    const ElementList& GetCopyList() const { return m_copyList; }
    // (0, 0) until the first copy.
    const wxPoint& GetCopyPosition() const { return m_copyPosition; }
    // Replaces the copy list with clones of the elements and remembers the
    // position. False, with an empty copy list, when the list is empty or its
    // elements lie in more than one container (the user is told why).
    bool CopyElements(const std::vector<Element*>& elements, const wxPoint& position);

    bool DeleteContents() override;
    wxCommandProcessor* OnCreateCommandProcessor() override;

private:
    void ReleaseContents();

    Book* m_book = nullptr;
    ElementList m_copyList;
    wxPoint m_copyPosition;

    wxDECLARE_DYNAMIC_CLASS(BookDocument);
};
