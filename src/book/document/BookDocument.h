// The document of the toolkit's document/view framework: it holds the open
// product's book and the element copy list that copy and paste use. Its
// command processor is the undo history of the editor.
#pragma once

#include "book/elements/ElementList.h"
#include "book/persistence/StoredPictures.h"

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

    // Loads the book of the path; on failure tells the user why over the
    // document window and answers null.
    Book* LoadBookOrTell(const wxString& path);

    const wxString& GetTemplatePath() const { return m_templatePath; }

    // The picture files the undo history can bring back, by undo or redo.
    StoredPictures::Files GetHistoryPictures() const;
    // Every change marks the book as differing from its file until it is
    // saved or another book is loaded: the book of a document closed without
    // saving is not left in the document cache.
    void Modify(bool modified) override;

    // The main window's page-count command: with the current prices (which
    // may be downloaded after asking), the page-count dialog lets the user
    // choose a new page count and the page-number option. Pages go or come
    // at the end; removing them asks first and empties the undo history,
    // whose commands may point into the removed pages (as does adding pages
    // that change the spine's width, which lays its boxes out anew). Nothing
    // happens without current prices or when the dialog is cancelled.
    void ChangePageCount();

    // The framework's requests. A new document is made from the template
    // path given with the create request, or by the new-product wizard; an
    // opened document is checked for moved and changed pictures, and a save
    // is refused while pictures or fonts are missing.
    bool OnCreate(const wxString& path, long flags) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnSaveModified() override;
    // The toolkit names the document after a save only once the file is
    // written ("Speichern unter..." gives it its title after that): the
    // main window's title follows every new name.
    void OnChangeFilename(bool notifyViews) override;
    // Releases the book. A book closed with changes the user did not save is
    // forgotten by the document cache; the pictures a save kept in the image
    // folder for the undo history alone are deleted.
    bool DeleteContents() override;
    wxCommandProcessor* OnCreateCommandProcessor() override;

protected:
    bool DoOpenDocument(const wxString& path) override;
    bool DoSaveDocument(const wxString& path) override;

private:
    void ReleaseContents();
    // Replaces the contents with the book (one reference passes).
    void TakeBook(Book* book);
    // Makes this the main window's document and redraws the views.
    void BecomeCurrent();
    void ShowBookError(const wxString& caption) const;
    // Asks whether the pages first to last may be deleted.
    bool ConfirmPageRemoval(unsigned first, unsigned last) const;
    // The steps after the page-count dialog: the page-number option, then
    // the pages; the second answers whether pages went or came.
    void ApplyPageNumbers(bool printPageNumbers);
    bool ApplyPageCount(unsigned pageCount);
    // Forgets the recorded commands: they may hold boxes that are gone.
    void ForgetHistory();

    Book* m_book = nullptr;
    ElementList m_copyList;
    wxPoint m_copyPosition;
    wxString m_templatePath;
    // The book has changes that its file does not have.
    bool m_unsaved = false;

    wxDECLARE_DYNAMIC_CLASS(BookDocument);
};
