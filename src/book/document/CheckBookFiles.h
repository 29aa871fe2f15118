// The look at a book's pictures and fonts before it is shown, saved or
// ordered: pictures that cannot be found, pictures whose files changed since
// they were placed, and fonts that are not installed. In interactive use the
// user may point to the new folder of moved pictures, and changed pictures
// are re-read. GUI thread only; the dialogs are modal.
#pragma once

class Book;
class wxWindow;

enum BookFilesResult : int {
    kBookFilesComplete = 0,  // nothing to report
    kBookFilesRepaired = 1,  // the check changed the book: flag it modified
    kBookFilesMissing = 2,   // a problem remains: do not save or order
};

// Messages go to boxes over parent, captioned with the book's path.
BookFilesResult CheckBookFiles(Book& book, wxWindow* parent, bool interactive);
